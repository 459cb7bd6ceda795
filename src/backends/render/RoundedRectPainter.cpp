/*
 * Paints a filled and outlined rounded box on an SDL renderer from plain rects and tinted corner
 * masks. Paint clamps the radius, lays down the fill and then blends the outline over it; both
 * passes get their masks from CornersOf and hand them to PaintCorners. CornersOf looks in the
 * cache first, and on a miss rasterizes one corner from a small SVG path and mirrors it into the
 * other three. The masks are white, so one set serves every colour, and the tint is set again
 * before each copy.
 */
#include "backends/render/RoundedRectPainter.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "backends/render/SvgRasterizer.h"
#include "backends/render/TextureUtil.h"

namespace backends {

const RoundedRectPainter::Corners* RoundedRectPainter::CornersOf(int size, int radius, int inset) {
  const std::string key = std::to_string(size) + ':' + std::to_string(radius) + ':' + std::to_string(inset);
  if (auto* found = corners_.Find(key)) return found;
  // The top-left corner of a box much larger than the square, so only that corner reaches it:
  // white where the box covers, less the inner box of an outline (even-odd).
  const int big = 4 * size + 4;
  // Runs clockwise from the end of the top-left bend. An arc of radius zero is a straight line in
  // SVG, so square corners go through the same path.
  const auto box = [](std::ostringstream& d, float from, float to, float r) {
    r = std::clamp(r, 0.0f, (to - from) / 2);
    d << 'M' << from + r << ' ' << from << 'H' << to - r << 'A' << r << ' ' << r << " 0 0 1 " << to << ' ' << from + r
      << 'V' << to - r << 'A' << r << ' ' << r << " 0 0 1 " << to - r << ' ' << to << 'H' << from + r << 'A' << r << ' '
      << r << " 0 0 1 " << from << ' ' << to - r << 'V' << from + r << 'A' << r << ' ' << r << " 0 0 1 " << from + r
      << ' ' << from << 'Z';
  };
  std::ostringstream d;
  box(d, 0.0f, static_cast<float>(big), static_cast<float>(radius));
  // Taking the inset off the radius keeps both bends on one centre, so the outline is evenly
  // thick: radius 6 with inset 2 gives an inner radius of 4, both centred on 6,6.
  if (inset > 0) box(d, static_cast<float>(inset), static_cast<float>(big - inset), static_cast<float>(std::max(0, radius - inset)));
  const platform::SvgDocument corner{{0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)},
                                     "<path fill=\"#ffffff\" fill-rule=\"evenodd\" d=\"" + d.str() + "\"/>"};
  // Each corner made once in its own turn: a mirrored copy costs the software renderer a
  // flipped blit every time it is drawn.
  const platform::Bitmap topLeft = SvgRasterizer::Rasterize(corner, size, size);
  // Each pixel is read from the opposite side: at size 4 with `right` set, x 0 takes column 3. The
  // factor 4 is the bytes of one RGBA pixel.
  const auto mirrored = [&](bool right, bool bottom) {
    platform::Bitmap out = topLeft;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int sx = right ? size - 1 - x : x;
        const int sy = bottom ? size - 1 - y : y;
        const auto from = static_cast<std::size_t>(sy * size + sx) * 4;
        const auto to = static_cast<std::size_t>(y * size + x) * 4;
        std::copy_n(topLeft.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                    out.rgba.begin() + static_cast<std::ptrdiff_t>(to));
      }
    }
    return MakeTexture(renderer_, out);
  };
  Corners made{MakeTexture(renderer_, topLeft), mirrored(true, false), mirrored(false, true), mirrored(true, true)};
  // The cost counts four textures at 4 bytes a pixel, so size 8 is entered as 1024 bytes.
  return &corners_.Put(key, std::move(made), static_cast<std::size_t>(size) * size * 16);
}

void RoundedRectPainter::FillRect(int x, int y, int w, int h) {
  // Straight parts come out empty when the corners meet in the middle, so callers need no check of
  // their own.
  if (w <= 0 || h <= 0) return;
  const SDL_Rect r{x, y, w, h};
  SDL_RenderFillRect(renderer_, &r);
}

void RoundedRectPainter::PaintCorners(const SDL_Rect& box, const Corners* corners, int size, platform::Color color) {
  if (!corners || size <= 0) return;
  const int right = box.x + box.w - size;
  const int bottom = box.y + box.h - size;
  const SDL_Rect places[] = {{box.x, box.y, size, size}, {right, box.y, size, size}, {box.x, bottom, size, size},
                             {right, bottom, size, size}};
  SDL_Texture* textures[] = {corners->topLeft.get(), corners->topRight.get(), corners->bottomLeft.get(),
                             corners->bottomRight.get()};
  for (int i = 0; i < 4; ++i) {
    // A texture that could not be made leaves its corner unpainted; the others still go down.
    if (!textures[i]) continue;
    SetTint(textures[i], color);
    SDL_RenderCopy(renderer_, textures[i], nullptr, &places[i]);
  }
}

void RoundedRectPainter::Paint(const SDL_Rect& box, int radius, platform::Color fill, std::optional<Outline> outline) {
  if (box.w <= 0 || box.h <= 0) return;
  const int half = std::min(box.w, box.h) / 2;
  // Twice r never exceeds the shorter side, so the pieces do not overlap; an overlap would blend a
  // translucent fill twice. A 20 by 10 box with radius 8 gets r 5: the middle band is 10 wide and
  // the side strips have height 0.
  const int r = std::clamp(radius, 0, half);
  // An outline as thick as half the box leaves no inside: the whole shape is outline.
  if (outline && outline->width >= half) {
    fill = outline->color;
    outline.reset();
  }
  // SDL's filled rects ignore alpha unless the renderer's draw blend mode is set.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  if (fill.a > 0.0f) {
    SDL_SetRenderDrawColor(renderer_, ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a));
    FillRect(box.x + r, box.y, box.w - 2 * r, box.h);
    FillRect(box.x, box.y + r, r, box.h - 2 * r);
    FillRect(box.x + box.w - r, box.y + r, r, box.h - 2 * r);
    if (r > 0) PaintCorners(box, CornersOf(r, r, 0), r, fill);
  }

  if (outline && outline->width > 0 && outline->color.a > 0.0f) {
    const platform::Color c = outline->color;
    const int w = outline->width;
    // With r 2 and w 4 the square is 4, so the bars start where the masks end. A square of 2 would
    // let the 4 pixel bars cross in the corners. The inner radius is then 0, a square inner
    // corner.
    const int size = std::clamp(std::max(r, w), 0, half);  // corner squares hold the whole bend
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    FillRect(box.x + size, box.y, box.w - 2 * size, w);
    FillRect(box.x + size, box.y + box.h - w, box.w - 2 * size, w);
    FillRect(box.x, box.y + size, w, box.h - 2 * size);
    FillRect(box.x + box.w - w, box.y + size, w, box.h - 2 * size);
    PaintCorners(box, CornersOf(size, r, w), size, c);
  }
}

}  // namespace backends
