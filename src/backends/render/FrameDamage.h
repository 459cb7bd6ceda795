#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "backends/render/SdlHandles.h"

namespace backends {

// What a frame paints, item by item, against the frame painted before it: the pixel rects that
// may differ. An item is known by its drawable; one whose look or place changed, that came or
// went, or that now paints in another order among the rest, damages where it was and where it
// is. Everything else paints the same pixels as before and needs no repaint.
class FrameDamage {
 public:
  struct Item {
    const void* key = nullptr;       // the drawable
    std::uint64_t signature = 0;     // its look, place and texture
    SDL_Rect pixels{};               // every pixel it touches
  };

  // The rects within `bounds` to repaint for this frame (merged, few; empty when nothing
  // changed). The frame becomes the one the next compares with.
  std::vector<SDL_Rect> Compare(std::vector<Item> frame, const SDL_Rect& bounds);
  // The frame was painted whole.
  void Painted(std::vector<Item> frame);
  // What is on the target is unknown: the next frame must be painted whole.
  void Forget() { known_ = false; }
  bool Known() const { return known_; }

  // Merges overlapping or close rects until at most `most` remain.
  static std::vector<SDL_Rect> Merge(std::vector<SDL_Rect> rects, int most);

 private:
  std::vector<Item> last_;
  bool known_ = false;
};

}  // namespace backends
