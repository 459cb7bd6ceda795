/*
 * Draws an SVG document, or a part of it, into an RGBA bitmap, keeping no state between calls.
 * Framed wraps the content in a root whose view box picks out the part, and Rasterize has
 * SDL_image draw that from memory and copies the rows out.
 */
#include "backends/render/SvgRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

#include "platform/Log.h"

namespace backends {

// A 0 0 100 200 view box drawn at 50 x 100 has 2 units per pixel, so the 25 x 25 part at 10,20
// gets the view box 20 40 50 50. Width and height are divisors and must not be zero.
std::string SvgRasterizer::Framed(const platform::SvgDocument& svg, int width, int height, int partX, int partY,
                                  int partWidth, int partHeight) {
  const platform::Rect& box = svg.viewBox;
  const double kx = box.width / width;
  const double ky = box.height / height;
  std::ostringstream out;
  // The default six digits would turn 1234.5678 into 1234.57 and shift the part.
  out.precision(9);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << partWidth << "\" height=\"" << partHeight
      << "\" viewBox=\"" << box.x + partX * kx << ' ' << box.y + partY * ky << ' ' << partWidth * kx << ' '
      << partHeight * ky << "\" preserveAspectRatio=\"none\">" << svg.content << "</svg>";
  return out.str();
}

platform::Bitmap SvgRasterizer::Rasterize(const platform::SvgDocument& svg, int width, int height, int partX,
                                          int partY, int partWidth, int partHeight) {
  platform::Bitmap bitmap;
  if (width <= 0 || height <= 0 || partWidth <= 0 || partHeight <= 0) return bitmap;
  bitmap.width = partWidth;
  bitmap.height = partHeight;
  // Starts fully transparent, which is what a failed drawing returns. The cast comes first so that
  // large sizes don't overflow int.
  bitmap.rgba.assign(static_cast<std::size_t>(partWidth) * partHeight * 4, 0);
  const std::string document = Framed(svg, width, height, partX, partY, partWidth, partHeight);
  // SDL reads the string in place, so `document` has to outlive the source.
  SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
      source ? IMG_LoadSizedSVG_RW(source, partWidth, partHeight) : nullptr, SDL_FreeSurface);
  // The sized loader leaves the source open.
  if (source) SDL_RWclose(source);
  if (!drawn) {
    platform::Log::Error("[SvgRasterizer] ", std::string("can't draw an SVG picture: ") + SDL_GetError());
    return bitmap;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return bitmap;
  // The loader rounds the root's size up; a root of whole pixels comes back at exactly that size.
  const int rows = std::min(rgba->h, partHeight);
  const int bytes = std::min(rgba->w, partWidth) * 4;
  // Copied by row, since a surface's pitch may be larger than its visible bytes.
  for (int y = 0; y < rows; ++y) {
    std::memcpy(&bitmap.rgba[static_cast<std::size_t>(y) * partWidth * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(bytes));
  }
  return bitmap;
}

}  // namespace backends
