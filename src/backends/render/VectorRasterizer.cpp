#include "backends/render/VectorRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <variant>

#include "backends/render/SvgRasterizer.h"

namespace backends {
namespace {

using platform::Color;
using platform::Vec2;

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Alpha of an ARGB8888 pixel.
std::uint8_t AlphaAt(const SDL_Surface& s, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  return static_cast<std::uint8_t>(pixel >> 24);
}

}  // namespace

platform::Bitmap VectorRasterizer::Rasterize(const platform::VectorSprite& sprite, int width, int height) const {
  if (sprite.svg) return SvgRasterizer::Rasterize(*sprite.svg, width, height);
  PixelCanvas canvas(width, height);
  Paint(sprite, canvas);
  return canvas.ToBitmap();
}

platform::Bitmap VectorRasterizer::RasterizePart(const platform::VectorSprite& sprite, int width, int height,
                                                 int partX, int partY, int partWidth, int partHeight) const {
  if (sprite.svg) return SvgRasterizer::Rasterize(*sprite.svg, width, height, partX, partY, partWidth, partHeight);
  PixelCanvas canvas(partWidth, partHeight);
  if (sprite.size.x > 0.0f && sprite.size.y > 0.0f) {
    Paint(sprite, {width / sprite.size.x, height / sprite.size.y, static_cast<float>(partX), static_cast<float>(partY)},
          canvas);
  }
  return canvas.ToBitmap();
}

void VectorRasterizer::Paint(const platform::VectorSprite& sprite, PixelCanvas& canvas) const {
  if (sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) return;
  Paint(sprite, {canvas.Width() / sprite.size.x, canvas.Height() / sprite.size.y}, canvas);
}

void VectorRasterizer::Paint(const platform::VectorSprite& sprite, Scale k, PixelCanvas& canvas) const {
  for (const auto& shape : sprite.shapes) {
    std::visit([&](const auto& s) { PaintShape(s, k, canvas); }, shape);
  }
}

void VectorRasterizer::PaintWith(const platform::ShapePaint& paint, const Mask& fill, const Mask& outline, float top,
                                 float bottom, PixelCanvas& canvas) const {
  if (paint.gradient) {
    const float span = std::max(bottom - top, 1e-3f);
    const auto g = *paint.gradient;
    canvas.PaintRows(fill, [&](int row) {
      return Lerp(g.top, g.bottom, std::clamp((static_cast<float>(row) + 0.5f - top) / span, 0.0f, 1.0f));
    });
  } else if (paint.fill) {
    canvas.Paint(fill, *paint.fill);
  }
  if (paint.outline && !outline.Empty()) canvas.Paint(outline, *paint.outline);
}

void VectorRasterizer::PaintShape(const platform::RoundedRectShape& s, Scale k, PixelCanvas& canvas) const {
  const PixelBox box{s.rect.x * k.x - k.dx, s.rect.y * k.y - k.dy, (s.rect.x + s.rect.width) * k.x - k.dx,
                     (s.rect.y + s.rect.height) * k.y - k.dy};
  const float radius = s.radius * k.Min();
  const int w = canvas.Width();
  const int h = canvas.Height();
  Mask fill = (s.paint.fill || s.paint.gradient) ? RoundedBoxMask(box, radius, w, h) : Mask{};
  Mask line = (s.paint.outline && s.paint.outlineWidth > 0.0f)
                  ? RoundedBoxOutlineMask(box, radius, s.paint.outlineWidth * k.Min(), w, h)
                  : Mask{};
  PaintWith(s.paint, fill, line, box.top, box.bottom, canvas);
}

void VectorRasterizer::PaintShape(const platform::EllipseShape& s, Scale k, PixelCanvas& canvas) const {
  const Vec2 center{s.center.x * k.x - k.dx, s.center.y * k.y - k.dy};
  const Vec2 radii{s.radii.x * k.x, s.radii.y * k.y};
  const int w = canvas.Width();
  const int h = canvas.Height();
  Mask fill = (s.paint.fill || s.paint.gradient) ? EllipseMask(center, radii, w, h) : Mask{};
  Mask line = (s.paint.outline && s.paint.outlineWidth > 0.0f)
                  ? EllipseOutlineMask(center, radii, s.paint.outlineWidth * k.Min(), w, h)
                  : Mask{};
  PaintWith(s.paint, fill, line, center.y - radii.y, center.y + radii.y, canvas);
}

void VectorRasterizer::PaintShape(const platform::PolygonShape& s, Scale k, PixelCanvas& canvas) const {
  if (s.points.size() < 3) return;
  std::vector<Vec2> points;
  points.reserve(s.points.size());
  float top = s.points.front().y * k.y - k.dy;
  float bottom = top;
  for (const auto& p : s.points) {
    points.push_back({p.x * k.x - k.dx, p.y * k.y - k.dy});
    top = std::min(top, points.back().y);
    bottom = std::max(bottom, points.back().y);
  }
  const int w = canvas.Width();
  const int h = canvas.Height();
  Mask fill = (s.paint.fill || s.paint.gradient) ? PolygonMask(points, w, h) : Mask{};
  Mask line = (s.paint.outline && s.paint.outlineWidth > 0.0f)
                  ? PolygonOutlineMask(points, s.paint.outlineWidth * k.Min(), w, h)
                  : Mask{};
  PaintWith(s.paint, fill, line, top, bottom, canvas);
}

void VectorRasterizer::PaintShape(const platform::TextShape& s, Scale k, PixelCanvas& canvas) const {
  if (!fonts_ || s.text.empty()) return;
  const int lineHeight = static_cast<int>(std::lround(s.size * k.y));
  if (lineHeight <= 0) return;
  const FontSpec spec{s.font, s.bold};
  std::vector<std::string_view> lines;
  for (std::string_view rest = s.text;;) {
    const auto cut = rest.find('\n');
    lines.push_back(rest.substr(0, cut));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  const int skip = fonts_->LineSkip(spec, lineHeight);
  const int rise = fonts_->Rise(spec, lineHeight);
  const float left = s.box.x * k.x - k.dx;
  const float right = (s.box.x + s.box.width) * k.x - k.dx;
  const float boxTop = s.box.y * k.y - k.dy;
  const float boxBottom = (s.box.y + s.box.height) * k.y - k.dy;
  const float blockHeight = static_cast<float>(skip) * static_cast<float>(lines.size());
  float y = s.vAlign == platform::VAlign::Top      ? boxTop
            : s.vAlign == platform::VAlign::Bottom ? boxBottom - blockHeight
                                                   : (boxTop + boxBottom - blockHeight) * 0.5f;
  for (auto line : lines) {
    SurfacePtr glyphs = fonts_->RenderWhite(line, spec, lineHeight);
    if (glyphs) {
      const float gw = static_cast<float>(glyphs->w);
      const float x = s.hAlign == platform::HAlign::Left    ? left
                      : s.hAlign == platform::HAlign::Right ? right - gw
                                                            : (left + right - gw) * 0.5f;
      const int ox = static_cast<int>(std::lround(x));
      const int oy = static_cast<int>(std::lround(y)) - rise;
      SDL_LockSurface(glyphs.get());
      for (int gy = 0; gy < glyphs->h; ++gy) {
        for (int gx = 0; gx < glyphs->w; ++gx) {
          const std::uint8_t a = AlphaAt(*glyphs, gx, gy);
          if (a > 0) canvas.Blend(ox + gx, oy + gy, s.color, a / 255.0f);
        }
      }
      SDL_UnlockSurface(glyphs.get());
    }
    y += static_cast<float>(skip);
  }
}

}  // namespace backends
