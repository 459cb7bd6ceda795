#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
// With a worker, vector sprites are made off the frame and come back through the main thread's
// dispatcher. A sprite already made at some size is asked for at a new one, the nearest size
// made standing in, stretched, until it comes: an animation through many sizes so shows the
// sprite at once and only ever asks the worker for the latest. A sprite made at no size yet (or
// a part of a picture) is asked for and, while waiting is allowed, reported as waiting: the
// frame that needs it is held back rather than rasterized on the spot.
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
    bool waiting = false;            // being made by the worker; nothing to draw yet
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
  // Whether a sprite made at no size yet may wait for the worker (else it is made on the spot).
  void AllowWaiting(bool allowed) { waitingAllowed_ = allowed; }
  // Sprites this frame needs that the worker is still making.
  int WaitingThisFrame() const { return waitingThisFrame_; }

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
  using Inbox = std::vector<RasterWorker::Result>;
  Made Keep(const std::string& key, const platform::Bitmap& pixels, bool opaque);
  // Asks the worker for the key, once while it is on its way: a stand-in's exact size replaces
  // the sprite's size asked before; what a held frame waits for is made whatever comes after.
  void Ask(const std::string& id, const std::string& key, const platform::VectorSprite& vector, int width, int height,
           const SDL_Rect* part, bool replaceable);
  static Made Of(const Kept& kept) { return {kept.texture.get(), kept.opaque}; }
  // The nearest size of the sprite made and still kept, or nullptr.
  const Kept* Nearest(const std::string& id, int width, int height);
  void NoteSize(const std::string& id, int width, int height, const std::string& key);

  SDL_Renderer* renderer_;
  const VectorRasterizer& rasterizer_;
  std::unique_ptr<RasterWorker> worker_;
  // Results on their way: filled by work the dispatcher runs on the main thread.
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  std::unordered_map<std::string, std::string> asked_;  // sprite id -> exact size asked for a stand-in
  std::unordered_set<std::string> awaited_;             // keys a held frame asked for
  std::unordered_map<std::string, std::vector<Size>> sizes_;  // sprite id -> sizes made
  // Five seconds unused, or 20 MB: a 1920 x 1080 felt, a deck at two sizes and the buttons.
  FrameCache<Kept> textures_{5.0, 20u << 20};
  std::unordered_map<std::string, std::string> lastSize_;  // sprite id -> key of its latest size
  int budget_ = 0;
  int rasterizedThisFrame_ = 0;
  int standInsThisFrame_ = 0;
  bool waitingAllowed_ = false;
  int waitingThisFrame_ = 0;
};

}  // namespace backends
