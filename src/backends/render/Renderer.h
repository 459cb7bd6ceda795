#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backends/render/FontLibrary.h"
#include "backends/render/FrameDamage.h"
#include "backends/render/RoundedRectPainter.h"
#include "backends/render/SdlHandles.h"
#include "backends/render/SpriteTextures.h"
#include "backends/render/TextPainter.h"
#include "backends/render/VectorRasterizer.h"
#include "platform/scene/DrawList.h"

namespace platform {
class World;
class Image;
class RoundedRect;
class Text;
}  // namespace platform

namespace backends {

// Paints a world's scene onto an SDL renderer: the one drawing path of the window and of the
// offscreen host. Everything is drawn at the target's real pixel size (the world's screen size
// must be set to it), from caches that follow the sizes in use.
//
// A frame repaints only the rects where its items differ from the last frame's, clipped, on top
// of what the last frame left. Where the target keeps its pixels from one present to the next
// (SDL's software renderer) that is the target itself; a GPU renderer's back buffer does not,
// so there the frame is kept in a texture of the screen's size, copied whole to the target.
class Renderer {
 public:
  struct FrameStats {
    int items = 0;              // drawables painted
    int spritesRasterized = 0;  // vector sprites made at a new size
    int rects = 0;              // rects repainted (0: the whole screen)
    long long pixels = 0;       // pixels of the rects repainted, or of the whole screen
  };
  enum class Keeping {
    Automatic,  // the target where it keeps its pixels, else a texture
    Target,
    Texture,
  };

  explicit Renderer(SDL_Renderer* target, std::vector<std::string> fontFolders = FontLibrary::DefaultFolders(),
                    Keeping keeping = Keeping::Automatic);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // What shows where nothing is drawn.
  void SetClearColor(platform::Color color) { clearColor_ = color; }
  // See SpriteTextures::SetRasterBudget; the window uses a budget, offscreen renders none.
  void SetRasterBudget(int perFrame) { sprites_.SetRasterBudget(perFrame); }
  // Sprites are rasterized on a worker, handed back through this dispatcher (see
  // SpriteTextures); nullptr stops the worker.
  void RasterizeOffThread(platform::Dispatcher* dispatcher) { sprites_.UseWorker(dispatcher); }

  // Tells whether the frame would paint anything other than the last frame drawn: a changed
  // scene, a new target size, or a sprite that stood in stretched for a size still to be made.
  // A scene whose revision is where it was costs nothing; otherwise the frame's paint list is
  // collected, and a following Draw paints it.
  bool NeedsDraw(const platform::World& world);
  // Clears and paints one frame (without presenting it). False when the frame is held back
  // instead: with the worker on, a frame waits (up to kHoldSeconds, less than a window test's
  // wait for a still picture) for sprites it needs that are made at no size yet, and the target
  // keeps the last frame meanwhile.
  bool Draw(const platform::World& world);
  static constexpr double kHoldSeconds = 0.5;
  // Drops every cached texture (e.g. when the target's pixel size changes).
  void ClearCaches();
  // A frame not drawn, at this time (seconds, the world's real time): once at rest a while, the
  // caches let go of what the last frame drawn did not use.
  void Rest(double now);
  // What the target shows was lost (a window exposed again): the next frame is painted whole.
  void Invalidate() { damage_.Forget(); }

  const FrameStats& LastFrame() const { return stats_; }
  // Lays the frame's texts out as Draw would and paints nothing, for checks that read only
  // LastTexts(): the fitting and the lines are Draw's own, without the cost of the pixels.
  void LayOutTexts(const platform::World& world);
  // Every text of the last frame drawn (or laid out), in painting order, with where its lines went.
  struct DrawnText {
    const platform::Node* node = nullptr;
    PaintedText painted;
  };
  const std::vector<DrawnText>& LastTexts() const { return drawnTexts_; }
  FontLibrary& Fonts() { return fonts_; }
  const SpriteTextures& SpriteCache() const { return sprites_; }

 private:
  // One item made ready to paint: what it draws with and the pixels it touches.
  struct Placed {
    const platform::DrawItem* item = nullptr;
    platform::Drawable::Kind kind = platform::Drawable::Kind::RoundedRect;
    SDL_Rect pixels{};
    std::uint64_t signature = 0;
    // A rounded rect.
    SDL_Rect box{};
    int radius = 0;
    std::optional<RoundedRectPainter::Outline> outline;
    // An image.
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    double angle = 0.0;
    // A text.
    PlacedText text;
  };

  void Collect(const platform::World& world);
  // How many of the frame's first items an opaque rect over the whole screen hides.
  std::size_t CoveredItems(const platform::World& world) const;
  bool Place(const platform::World& world, const platform::DrawItem& item, Placed& placed);
  void PlaceRect(const platform::RoundedRect& rect, const platform::DrawItem& item, const SDL_Rect& box, float unit,
                 Placed& placed);
  bool PlaceImage(const platform::World& world, const platform::Image& image, const SDL_Rect& box, Placed& placed);
  void Paint(const Placed& placed);
  // Paints the frame's items into the rects (none: the whole target).
  void PaintItems(const std::vector<SDL_Rect>& rects);
  // The texture a frame is kept in when the target does not keep it; nullptr to draw straight.
  SDL_Texture* KeptFrame(int width, int height);

  SDL_Renderer* target_;
  FontLibrary fonts_;
  VectorRasterizer rasterizer_;
  RoundedRectPainter rects_;
  SpriteTextures sprites_;
  TextPainter texts_;
  platform::Color clearColor_ = platform::Color::Black();
  Keeping keeping_;
  FrameDamage damage_;
  TexturePtr kept_;
  std::vector<platform::DrawItem> items_;
  std::vector<Placed> placed_;
  std::vector<DrawnText> drawnTexts_;
  bool collected_ = false;     // items_ holds this frame's list (NeedsDraw ran)
  std::uint64_t collectedSignature_ = 0;
  std::uint64_t drawnSignature_ = 0;
  std::uint64_t collectedRevision_ = 0;
  std::uint64_t drawnRevision_ = ~std::uint64_t{0};  // the scene revision the target shows
  bool drawnComplete_ = false;
  double lastDrawn_ = 0.0;  // when the last frame was drawn
  bool rested_ = false;     // the caches were trimmed since the last frame drawn
  bool holding_ = false;    // the last frame was held back for sprites on the worker
  double holdSince_ = 0.0;  // when the frames began to be held
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  FrameStats stats_;
};

}  // namespace backends
