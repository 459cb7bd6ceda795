#pragma once

#include <optional>

#include "backends/render/FrameCache.h"
#include "backends/render/SdlHandles.h"
#include "platform/scene/Geometry.h"

namespace backends {

// Draws rounded rectangles as nine pieces: straight parts as filled rects (sharp, pixel
// aligned) and the four corners from small anti-aliased mask textures, four per radius.
// Any number of rects share a handful of corner textures, whatever their sizes.
class RoundedRectPainter {
 public:
  struct Outline {
    platform::Color color;
    int width = 1;  // pixels, inside the edge
  };

  explicit RoundedRectPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void Paint(const SDL_Rect& box, int radius, platform::Color fill, std::optional<Outline> outline);
  void BeginFrame(double now) { corners_.SetNow(now); }
  void EndFrame() { corners_.EndFrame(); }
  void DropUnusedBefore(double time) { corners_.DropUnusedBefore(time); }
  void Clear() { corners_.Clear(); }
  std::size_t CachedCorners() const { return corners_.Count(); }

 private:
  struct Corners {
    TexturePtr topLeft, topRight, bottomLeft, bottomRight;
  };
  // The corner squares of this size: coverage of a box of this radius, minus the same box
  // inset by `inset` (0: the solid corner).
  const Corners* CornersOf(int size, int radius, int inset);
  void FillRect(int x, int y, int w, int h);
  // The four corners of `box`, each `size` square.
  void PaintCorners(const SDL_Rect& box, const Corners* corners, int size, platform::Color color);

  SDL_Renderer* renderer_;
  FrameCache<Corners> corners_{10.0, 4u << 20};
};

}  // namespace backends
