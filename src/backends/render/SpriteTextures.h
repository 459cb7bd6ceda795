#pragma once

#include <string>
#include <unordered_map>

#include "backends/render/FrameCache.h"
#include "backends/render/SdlHandles.h"
#include "backends/render/VectorRasterizer.h"
#include "platform/scene/Sprite.h"

namespace backends {

// Textures of sprites: a vector sprite is rasterized at each pixel size it is drawn at (cached
// by name, revision and size); a bitmap sprite becomes one texture, scaled when drawn.
class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, const VectorRasterizer& rasterizer)
      : renderer_(renderer), rasterizer_(rasterizer) {}

  struct Made {
    SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
    bool opaque = false;             // every pixel fully covered
  };
  // The texture to draw the sprite with into a width x height pixel box; with a part, a vector
  // sprite's texture holds only that part of the box (a bitmap's always holds all of it).
  Made Get(const platform::Sprite& sprite, int width, int height, const SDL_Rect* part = nullptr);

  // At most this many rasterizations a frame (0: no limit). Past it, a sprite already made at
  // another size is drawn stretched for a frame, so a scale animation doesn't stall the frame;
  // the exact size follows once the budget allows.
  void SetRasterBudget(int perFrame) { budget_ = perFrame; }
  int RasterizedThisFrame() const { return rasterizedThisFrame_; }
  // Sprites drawn stretched this frame for want of budget: the next frame must paint again.
  int StandInsThisFrame() const { return standInsThisFrame_; }

  // The frame's time in seconds, which ages the cache.
  void BeginFrame(double now) { textures_.SetNow(now); }
  void EndFrame();
  // At rest: drops what was not used since this time.
  void DropUnusedBefore(double time) { textures_.DropUnusedBefore(time); }
  void Clear();
  std::size_t Bytes() const { return textures_.TotalCost(); }
  std::size_t Count() const { return textures_.Count(); }

 private:
  struct Kept {
    TexturePtr texture;
    bool opaque = false;
  };
  Made Keep(const std::string& key, const platform::Bitmap& pixels);
  static Made Of(const Kept& kept) { return {kept.texture.get(), kept.opaque}; }

  SDL_Renderer* renderer_;
  const VectorRasterizer& rasterizer_;
  // Five seconds unused, or 20 MB: a 1920 x 1080 felt, a deck at two sizes and the buttons.
  FrameCache<Kept> textures_{5.0, 20u << 20};
  std::unordered_map<std::string, std::string> lastSize_;  // sprite id -> key of its latest size
  int budget_ = 0;
  int rasterizedThisFrame_ = 0;
  int standInsThisFrame_ = 0;
};

}  // namespace backends
