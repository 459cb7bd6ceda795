#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backends/render/FrameCache.h"
#include "backends/render/RasterWorker.h"
#include "backends/render/SdlHandles.h"
#include "backends/render/VectorRasterizer.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Dispatcher;
}

namespace backends {

// Textures of sprites: a vector sprite is rasterized at each pixel size it is drawn at (cached
// by name, revision and size); a bitmap sprite becomes one texture, scaled when drawn.
//
// With a worker, a vector sprite already made at some size is made at a new one off the frame
// (unless it holds text, whose fonts belong to the main thread):
// until it comes back (through the main thread's dispatcher), the nearest size made stands in,
// stretched. An animation through many sizes so shows the sprite at once and only ever asks the
// worker for the latest.
class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, const VectorRasterizer& rasterizer)
      : renderer_(renderer), rasterizer_(rasterizer) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Rasterizes new sizes on a worker whose results come back through this dispatcher (whose
  // owner must run it); nullptr stops the worker (before the dispatcher goes).
  void UseWorker(platform::Dispatcher* dispatcher);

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

  // The frame's time in seconds, which ages the cache; takes in what the worker has made.
  void BeginFrame(double now);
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
  struct Size {
    int width = 0;
    int height = 0;
    std::string key;
  };
  using Inbox = std::vector<std::pair<std::string, platform::Bitmap>>;
  Made Keep(const std::string& key, const platform::Bitmap& pixels);
  static Made Of(const Kept& kept) { return {kept.texture.get(), kept.opaque}; }
  // The nearest size of the sprite made and still kept, or nullptr.
  const Kept* Nearest(const std::string& id, int width, int height);
  void NoteSize(const std::string& id, int width, int height, const std::string& key);

  SDL_Renderer* renderer_;
  const VectorRasterizer& rasterizer_;
  std::unique_ptr<RasterWorker> worker_;
  // Results on their way: filled by work the dispatcher runs on the main thread.
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  std::unordered_map<std::string, std::string> asked_;  // sprite id -> key asked of the worker
  std::unordered_map<std::string, std::vector<Size>> sizes_;  // sprite id -> sizes made
  // Five seconds unused, or 20 MB: a 1920 x 1080 felt, a deck at two sizes and the buttons.
  FrameCache<Kept> textures_{5.0, 20u << 20};
  std::unordered_map<std::string, std::string> lastSize_;  // sprite id -> key of its latest size
  int budget_ = 0;
  int rasterizedThisFrame_ = 0;
  int standInsThisFrame_ = 0;
};

}  // namespace backends
