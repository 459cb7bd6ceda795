#include "backends/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "backends/render/TextureUtil.h"
#include "platform/scene/DrawSignature.h"
#include "platform/scene/Image.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"

namespace backends {
namespace {

constexpr std::size_t kOpenFontsKept = 48;

bool HasVisibleOutline(const platform::RoundedRect& rect, float alpha) {
  const auto& outline = rect.GetOutline();
  return outline && outline->width > 0.0f && outline->color.a * alpha > 0.0f;
}

struct ScreenBox {
  float left, top, right, bottom;
};

ScreenBox ToScreen(const platform::World& world, const platform::Rect& r) {
  const platform::Vec2 a = world.CanvasToScreen({r.Left(), r.Top()});
  const platform::Vec2 b = world.CanvasToScreen({r.Right(), r.Bottom()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Edges rounded to whole pixels, so neighbouring rects meet without gaps or overlaps.
SDL_Rect Snap(const ScreenBox& b) {
  const int x0 = static_cast<int>(std::lround(b.left));
  const int y0 = static_cast<int>(std::lround(b.top));
  return {x0, y0, static_cast<int>(std::lround(b.right)) - x0, static_cast<int>(std::lround(b.bottom)) - y0};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, std::vector<std::string> fontFolders)
    : target_(target),
      fonts_(std::move(fontFolders)),
      rasterizer_(&fonts_),
      rects_(target),
      sprites_(target, rasterizer_),
      texts_(target, fonts_) {}

void Renderer::ClearCaches() {
  drawnComplete_ = false;
  rects_.Clear();
  sprites_.Clear();
  texts_.Clear();
}

bool Renderer::NeedsDraw(const platform::World& world) {
  items_.clear();
  world.CollectDrawItems(items_);
  collected_ = true;
  collectedSignature_ = platform::DrawSignature(items_, world.Sprites());
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  if (w != outputWidth_ || h != outputHeight_) return true;
  return !drawnComplete_ || collectedSignature_ != drawnSignature_;
}

void Renderer::Draw(const platform::World& world) {
  if (!collected_) {
    items_.clear();
    world.CollectDrawItems(items_);
    collectedSignature_ = platform::DrawSignature(items_, world.Sprites());
  }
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
  SDL_SetRenderDrawColor(target_, ToByte(clearColor_.r), ToByte(clearColor_.g), ToByte(clearColor_.b),
                         ToByte(clearColor_.a));
  SDL_RenderClear(target_);

  for (const auto& item : items_) DrawItem(world, item);

  stats_.spritesRasterized = sprites_.RasterizedThisFrame();
  drawnSignature_ = collectedSignature_;
  drawnComplete_ = sprites_.StandInsThisFrame() == 0;
  rects_.EndFrame();
  sprites_.EndFrame();
  texts_.EndFrame();
  fonts_.Trim(kOpenFontsKept);
}

void Renderer::LayOutTexts(const platform::World& world) {
  items_.clear();
  world.CollectDrawItems(items_);
  // What NeedsDraw collected is not drawn; the next Draw collects again.
  collected_ = false;
  drawnTexts_.clear();
  for (const auto& item : items_) {
    // The items Draw would paint, as DrawItem picks them.
    if (!item.drawable || item.color.a <= 0.0f || item.drawable->GetKind() != platform::Drawable::Kind::Text) continue;
    AddText(world, item, false);
  }
  texts_.EndFrame();
}

void Renderer::DrawItem(const platform::World& world, const platform::DrawItem& item) {
  if (!item.drawable) return;
  // A frame with a clear inside still draws its outline (a card's selection and hint frames).
  const bool outlined = item.drawable->GetKind() == platform::Drawable::Kind::RoundedRect &&
                        HasVisibleOutline(static_cast<const platform::RoundedRect&>(*item.drawable), item.alpha);
  if (item.color.a <= 0.0f && !outlined) return;
  const ScreenBox screen = ToScreen(world, item.rect);
  const float canvasScale = world.CanvasScale();
  ++stats_.items;
  switch (item.drawable->GetKind()) {
    case platform::Drawable::Kind::RoundedRect: {
      const float unit = canvasScale * std::min(std::abs(item.scale.x), std::abs(item.scale.y));
      DrawRect(static_cast<const platform::RoundedRect&>(*item.drawable), item, Snap(screen), unit);
      break;
    }
    case platform::Drawable::Kind::Image:
      DrawImage(world, static_cast<const platform::Image&>(*item.drawable), item, Snap(screen));
      break;
    case platform::Drawable::Kind::Text:
      AddText(world, item, true);
      break;
  }
}

void Renderer::DrawRect(const platform::RoundedRect& rect, const platform::DrawItem& item, const SDL_Rect& box,
                        float unit) {
  std::optional<RoundedRectPainter::Outline> outline;
  if (const auto& o = rect.GetOutline(); o && o->width > 0.0f) {
    platform::Color c = o->color;
    c.a *= item.alpha;
    outline = RoundedRectPainter::Outline{c, std::max(1, static_cast<int>(std::lround(o->width * unit)))};
  }
  rects_.Paint(box, static_cast<int>(std::lround(rect.Radius() * unit)), item.color, outline);
}

void Renderer::DrawImage(const platform::World& world, const platform::Image& image, const platform::DrawItem& item,
                         const SDL_Rect& box) {
  const platform::Sprite* sprite = world.Sprites().Find(image.Sprite());
  if (!sprite || box.w <= 0 || box.h <= 0) return;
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
  SDL_Texture* texture = sprites_.Get(*sprite, dst.w, dst.h);
  if (!texture) return;
  SetTint(texture, item.color);
  if (image.Rotation() == 0.0f) {
    SDL_RenderCopy(target_, texture, nullptr, &dst);
  } else {
    // The canvas turns counter-clockwise with y up; SDL turns clockwise with y down.
    SDL_RenderCopyEx(target_, texture, nullptr, &dst, -static_cast<double>(image.Rotation()), nullptr, SDL_FLIP_NONE);
  }
}

void Renderer::AddText(const platform::World& world, const platform::DrawItem& item, bool paint) {
  const auto& text = static_cast<const platform::Text&>(*item.drawable);
  const ScreenBox screen = ToScreen(world, item.rect);
  const SDL_FRect box{screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top};
  const float unit = world.CanvasScale() * std::abs(item.scale.y);
  const int lineHeight = static_cast<int>(std::lround(text.FontSize() * unit));
  drawnTexts_.push_back({item.node, paint ? texts_.Paint(text, box, lineHeight, item.color, item.alpha)
                                          : texts_.Place(text, box, lineHeight)});
}

}  // namespace backends
