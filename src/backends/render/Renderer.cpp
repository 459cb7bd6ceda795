#include "backends/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "backends/render/TextureUtil.h"
#include "platform/HeapRelease.h"
#include "platform/scene/DrawSignature.h"
#include "platform/scene/Image.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/SceneRevision.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"

namespace backends {
namespace {

bool HasVisibleOutline(const platform::RoundedRect& rect, float alpha) {
  const auto& outline = rect.GetOutline();
  return outline && outline->width > 0.0f && outline->color.a * alpha > 0.0f;
}

struct ScreenBox {
  float left, top, right, bottom;
};

// Sorts the two mapped corners, so left <= right and top <= bottom hold even when the mapping
// flips an axis. Snap relies on this to get sizes that are never negative.
ScreenBox ToScreen(const platform::World& world, const platform::Rect& r) {
  const platform::Vec2 a = world.CanvasToScreen({r.Left(), r.Top()});
  const platform::Vec2 b = world.CanvasToScreen({r.Right(), r.Bottom()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Edges rounded to whole pixels, so neighbouring rects meet without gaps or overlaps.
SDL_Rect Snap(const ScreenBox& b) {
  const int x0 = static_cast<int>(std::lround(b.left));
  const int y0 = static_cast<int>(std::lround(b.top));
  // The size comes from the rounded edges, not from rounding the width: edges 10.4 and 20.6 give x
  // 10 and width 21 - 10 = 11, and a neighbour starting at 20.6 begins at 21.
  return {x0, y0, static_cast<int>(std::lround(b.right)) - x0, static_cast<int>(std::lround(b.bottom)) - y0};
}

// Past this share of the screen, one whole repaint costs less than the rects' clipped passes.
constexpr double kWholeShare = 0.6;

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// The box a rotated image covers, with a pixel to spare for its smoothed edges.
SDL_Rect RotatedBounds(const SDL_Rect& dst, double degrees) {
  const double radians = degrees * 3.14159265358979323846 / 180.0;
  const double c = std::abs(std::cos(radians));
  const double s = std::abs(std::sin(radians));
  const double w = dst.w * c + dst.h * s;
  const double h = dst.w * s + dst.h * c;
  const double cx = dst.x + dst.w / 2.0;
  const double cy = dst.y + dst.h / 2.0;
  const int x0 = static_cast<int>(std::floor(cx - w / 2.0)) - 1;
  const int y0 = static_cast<int>(std::floor(cy - h / 2.0)) - 1;
  return {x0, y0, static_cast<int>(std::ceil(cx + w / 2.0)) + 1 - x0, static_cast<int>(std::ceil(cy + h / 2.0)) + 1 - y0};
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  return (hash ^ (value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2))) * 0x100000001b3ull;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, std::vector<std::string> fontFolders, Keeping keeping)
    : target_(target),
      fonts_(std::move(fontFolders)),
      rects_(target),
      sprites_(target, rasterizer_),
      texts_(target, fonts_),
      keeping_(keeping) {
  if (keeping_ == Keeping::Automatic) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(target_, &info) == 0 && std::string(info.name) == "software";
    keeping_ = software ? Keeping::Target : Keeping::Texture;
  }
}

void Renderer::ClearCaches() {
  drawnComplete_ = false;
  damage_.Forget();
  placed_.clear();
  rects_.Clear();
  sprites_.Clear();
  texts_.Clear();
}

bool Renderer::NeedsDraw(const platform::World& world) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  const bool resized = w != outputWidth_ || h != outputHeight_;
  const std::uint64_t revision = platform::SceneRevision::Now();
  if (!resized && drawnComplete_ && revision == drawnRevision_) return false;
  Collect(world);
  if (resized || !drawnComplete_ || collectedSignature_ != drawnSignature_) return true;
  // Changes that came back to the same picture: nothing to paint, and nothing to look at again
  // until the next change.
  drawnRevision_ = collectedRevision_;
  return false;
}

void Renderer::Collect(const platform::World& world) {
  collectedRevision_ = platform::SceneRevision::Now();
  items_.clear();
  world.CollectDrawItems(items_);
  collected_ = true;
  collectedSignature_ = platform::DrawSignature(items_, world.Sprites());
}

void Renderer::Rest(double now) {
  // A second: a pause between two moves keeps what the next move will draw again.
  constexpr double kRestSeconds = 1.0;
  if (rested_ || now - lastDrawn_ < kRestSeconds) return;
  rested_ = true;
  rects_.DropUnusedBefore(lastDrawn_);
  sprites_.DropUnusedBefore(lastDrawn_);
  texts_.DropUnusedBefore(lastDrawn_);
  platform::ReleaseFreeHeap();
}

SDL_Texture* Renderer::KeptFrame(int width, int height) {
  if (keeping_ != Keeping::Texture) return nullptr;
  int w = 0;
  int h = 0;
  if (kept_ && SDL_QueryTexture(kept_.get(), nullptr, nullptr, &w, &h) == 0 && w == width && h == height) {
    return kept_.get();
  }
  kept_.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  damage_.Forget();
  if (kept_) SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
  return kept_.get();
}

bool Renderer::Draw(const platform::World& world) {
  if (!collected_) Collect(world);
  collected_ = false;
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  if (w != outputWidth_ || h != outputHeight_) {
    // Sizes of everything change with the target; start the caches afresh.
    ClearCaches();
    outputWidth_ = w;
    outputHeight_ = h;
  }
  stats_ = {};
  drawnTexts_.clear();
  const double now = world.GetTime().realtimeSinceStartup;
  lastDrawn_ = now;
  rested_ = false;
  rects_.BeginFrame(now);
  sprites_.BeginFrame(now);
  texts_.BeginFrame(now);
  const SDL_Rect screen{0, 0, world.ScreenWidth(), world.ScreenHeight()};
  // Sprites new to the frame are made on the worker while the screen keeps the last frame,
  // for a while; past it they are made here, so a slow worker never hides a change for long.
  if (!holding_) holdSince_ = now;

  placed_.clear();
  placed_.reserve(items_.size());
  std::vector<FrameDamage::Item> frame;
  frame.reserve(items_.size());
  // What lies under an opaque rect over the whole screen (the loading screen) is not painted,
  // but its pictures are asked of the worker, so they are there when the cover goes.
  const std::size_t covered = CoveredItems(world);
  const bool waitingAllowed = now - holdSince_ < kHoldSeconds;
  sprites_.AllowWaiting(true);
  for (std::size_t i = 0; i < covered; ++i) {
    if (!items_[i].drawable || items_[i].drawable->GetKind() != platform::Drawable::Kind::Image) continue;
    Placed ahead;
    Place(world, items_[i], ahead);
  }
  const int waitingUnder = sprites_.WaitingThisFrame();
  sprites_.AllowWaiting(waitingAllowed);
  for (std::size_t i = covered; i < items_.size(); ++i) {
    const auto& item = items_[i];
    Placed placed;
    if (!Place(world, item, placed)) continue;
    frame.push_back({item.drawable, placed.signature, placed.pixels});
    placed_.push_back(std::move(placed));
  }
  holding_ = sprites_.WaitingThisFrame() > waitingUnder;
  if (holding_) {
    // Nothing painted: the target still shows the last frame, and the next one starts afresh.
    drawnComplete_ = false;
    rects_.EndFrame();
    sprites_.EndFrame();
    texts_.EndFrame();
    return false;
  }
  SDL_Texture* kept = KeptFrame(screen.w, screen.h);
  if (kept) SDL_SetRenderTarget(target_, kept);
  std::vector<SDL_Rect> rects;
  bool whole = !damage_.Known();
  if (whole) {
    damage_.Painted(std::move(frame));
  } else {
    rects = damage_.Compare(std::move(frame), screen);
    long long area = 0;
    for (const auto& r : rects) area += Area(r);
    whole = area > kWholeShare * static_cast<double>(Area(screen));
  }
  if (whole) {
    rects.clear();
    SDL_SetRenderDrawColor(target_, ToByte(clearColor_.r), ToByte(clearColor_.g), ToByte(clearColor_.b),
                           ToByte(clearColor_.a));
    SDL_RenderClear(target_);
    stats_.pixels = Area(screen);
    PaintItems({});
  } else if (!rects.empty()) {
    stats_.rects = static_cast<int>(rects.size());
    for (const auto& r : rects) stats_.pixels += Area(r);
    PaintItems(rects);
  }

  if (kept) {
    SDL_SetRenderTarget(target_, nullptr);
    // The bars beside the screen, then the kept frame over the rest.
    SDL_SetRenderDrawColor(target_, ToByte(clearColor_.r), ToByte(clearColor_.g), ToByte(clearColor_.b),
                           ToByte(clearColor_.a));
    SDL_RenderClear(target_);
    SDL_RenderCopy(target_, kept, nullptr, nullptr);
  }
  stats_.spritesRasterized = sprites_.RasterizedThisFrame();
  drawnSignature_ = collectedSignature_;
  drawnRevision_ = collectedRevision_;
  drawnComplete_ = sprites_.StandInsThisFrame() == 0;
  rects_.EndFrame();
  sprites_.EndFrame();
  texts_.EndFrame();
  return true;
}

std::size_t Renderer::CoveredItems(const platform::World& world) const {
  const SDL_Rect screen{0, 0, world.ScreenWidth(), world.ScreenHeight()};
  for (std::size_t i = items_.size(); i-- > 0;) {
    const auto& item = items_[i];
    if (!item.drawable || item.drawable->GetKind() != platform::Drawable::Kind::RoundedRect) continue;
    const auto& rect = static_cast<const platform::RoundedRect&>(*item.drawable);
    if (rect.Radius() > 0.0f || item.color.a < 1.0f || item.alpha < 1.0f) continue;
    const SDL_Rect box = Snap(ToScreen(world, item.rect));
    SDL_Rect inside{};
    if (SDL_IntersectRect(&box, &screen, &inside) && SDL_RectEquals(&inside, &screen)) return i;
  }
  return 0;
}

void Renderer::LayOutTexts(const platform::World& world) {
  items_.clear();
  world.CollectDrawItems(items_);
  // What NeedsDraw collected is not drawn; the next Draw collects again.
  collected_ = false;
  drawnTexts_.clear();
  for (std::size_t i = CoveredItems(world); i < items_.size(); ++i) {
    const auto& item = items_[i];
    // The items Draw would paint, as Place picks them.
    if (!item.drawable || item.color.a <= 0.0f || item.drawable->GetKind() != platform::Drawable::Kind::Text) continue;
    const auto& text = static_cast<const platform::Text&>(*item.drawable);
    const ScreenBox screen = ToScreen(world, item.rect);
    const SDL_FRect box{screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top};
    const int lineHeight = static_cast<int>(std::lround(text.FontSize() * world.CanvasScale() * std::abs(item.scale.y)));
    drawnTexts_.push_back({item.node, texts_.Place(text, box, lineHeight)});
  }
  texts_.EndFrame();
}

void Renderer::PaintItems(const std::vector<SDL_Rect>& rects) {
  if (rects.empty()) {
    for (const auto& placed : placed_) Paint(placed);
    stats_.items = static_cast<int>(placed_.size());
    return;
  }
  std::vector<bool> painted(placed_.size(), false);
  for (const auto& r : rects) {
    SDL_RenderSetClipRect(target_, &r);
    // What the last frame left there goes first: the felt's colour, as a whole frame starts.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, ToByte(clearColor_.r), ToByte(clearColor_.g), ToByte(clearColor_.b),
                           ToByte(clearColor_.a));
    SDL_RenderFillRect(target_, &r);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
      if (!SDL_HasIntersection(&placed_[i].pixels, &r)) continue;
      Paint(placed_[i]);
      painted[i] = true;
    }
  }
  SDL_RenderSetClipRect(target_, nullptr);
  stats_.items = static_cast<int>(std::count(painted.begin(), painted.end(), true));
}

bool Renderer::Place(const platform::World& world, const platform::DrawItem& item, Placed& placed) {
  if (!item.drawable) return false;
  // A frame with a clear inside still draws its outline (a card's selection and hint frames).
  const bool outlined = item.drawable->GetKind() == platform::Drawable::Kind::RoundedRect &&
                        HasVisibleOutline(static_cast<const platform::RoundedRect&>(*item.drawable), item.alpha);
  if (item.color.a <= 0.0f && !outlined) return false;
  const ScreenBox screen = ToScreen(world, item.rect);
  const float canvasScale = world.CanvasScale();
  placed.item = &item;
  placed.kind = item.drawable->GetKind();
  placed.signature = platform::DrawItemSignature(item, world.Sprites());
  switch (placed.kind) {
    case platform::Drawable::Kind::RoundedRect: {
      const float unit = canvasScale * std::min(std::abs(item.scale.x), std::abs(item.scale.y));
      PlaceRect(static_cast<const platform::RoundedRect&>(*item.drawable), item, Snap(screen), unit, placed);
      return placed.box.w > 0 && placed.box.h > 0;
    }
    case platform::Drawable::Kind::Image:
      return PlaceImage(world, static_cast<const platform::Image&>(*item.drawable), Snap(screen), placed);
    case platform::Drawable::Kind::Text: {
      const SDL_FRect box{screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top};
      const auto& text = static_cast<const platform::Text&>(*item.drawable);
      const int lineHeight = static_cast<int>(std::lround(text.FontSize() * canvasScale * std::abs(item.scale.y)));
      placed.text = texts_.PlacePieces(text, box, lineHeight, item.color, item.alpha);
      placed.pixels = placed.text.pixels;
      drawnTexts_.push_back({item.node, placed.text.painted});
      return !placed.text.pieces.empty();
    }
  }
  return false;
}

void Renderer::PlaceRect(const platform::RoundedRect& rect, const platform::DrawItem& item, const SDL_Rect& box,
                         float unit, Placed& placed) {
  if (const auto& o = rect.GetOutline(); o && o->width > 0.0f) {
    platform::Color c = o->color;
    c.a *= item.alpha;
    placed.outline = RoundedRectPainter::Outline{c, std::max(1, static_cast<int>(std::lround(o->width * unit)))};
  }
  placed.box = box;
  placed.pixels = box;
  placed.radius = static_cast<int>(std::lround(rect.Radius() * unit));
}

bool Renderer::PlaceImage(const platform::World& world, const platform::Image& image, const SDL_Rect& box,
                          Placed& placed) {
  const platform::Sprite* sprite = world.Sprites().Find(image.Sprite());
  if (!sprite || box.w <= 0 || box.h <= 0) return false;
  SDL_Rect dst = box;
  if (image.PreserveAspect()) {
    const float aspect = sprite->Aspect();
    if (aspect > 0.0f) {
      const float boxAspect = static_cast<float>(box.w) / static_cast<float>(box.h);
      if (aspect > boxAspect) {
        dst.h = std::max(1, static_cast<int>(std::lround(box.w / aspect)));
      } else {
        dst.w = std::max(1, static_cast<int>(std::lround(box.h * aspect)));
      }
      dst.x = box.x + (box.w - dst.w) / 2;
      dst.y = box.y + (box.h - dst.h) / 2;
    }
  }
  // A picture larger than the screen (the felt, square to cover either orientation) is made
  // only as far as it shows.
  const SDL_Rect screen{0, 0, world.ScreenWidth(), world.ScreenHeight()};
  SDL_Rect shown{};
  const bool cut = image.Rotation() == 0.0f && sprite->Vector() && (dst.w > screen.w || dst.h > screen.h) &&
                   SDL_IntersectRect(&dst, &screen, &shown) && !SDL_RectEquals(&dst, &shown);
  const SDL_Rect part{shown.x - dst.x, shown.y - dst.y, shown.w, shown.h};
  const SpriteTextures::Made made = sprites_.Get(*sprite, dst.w, dst.h, cut ? &part : nullptr);
  if (!made.texture) return false;
  placed.texture = made.texture;
  placed.opaque = made.opaque;
  placed.box = cut ? shown : dst;
  // The canvas turns counter-clockwise with y up; SDL turns clockwise with y down.
  placed.angle = -static_cast<double>(image.Rotation());
  placed.pixels = placed.angle == 0.0 ? dst : RotatedBounds(dst, placed.angle);
  placed.signature = Mix(placed.signature, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(made.texture)));
  return true;
}

void Renderer::Paint(const Placed& placed) {
  const platform::DrawItem& item = *placed.item;
  switch (placed.kind) {
    case platform::Drawable::Kind::RoundedRect:
      rects_.Paint(placed.box, placed.radius, item.color, placed.outline);
      break;
    case platform::Drawable::Kind::Image:
      SetTint(placed.texture, item.color);
      // An opaque picture drawn at full strength replaces what is under it: no blending to do.
      // (A turned one leaves see-through corners around it, which must not replace anything.)
      SDL_SetTextureBlendMode(placed.texture, placed.opaque && item.color.a >= 1.0f && placed.angle == 0.0
                                                  ? SDL_BLENDMODE_NONE
                                                  : SDL_BLENDMODE_BLEND);
      if (placed.angle == 0.0) {
        SDL_RenderCopy(target_, placed.texture, nullptr, &placed.box);
      } else {
        SDL_RenderCopyEx(target_, placed.texture, nullptr, &placed.box, placed.angle, nullptr, SDL_FLIP_NONE);
      }
      break;
    case platform::Drawable::Kind::Text:
      texts_.Draw(placed.text);
      break;
  }
}

}  // namespace backends
