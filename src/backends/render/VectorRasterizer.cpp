/*
 * Draws a vector sprite into a bitmap along one path: its own SVG, or the document ShapeSvg builds
 * from its shapes, goes to SvgRasterizer, and a whole picture is simply the part that starts at 0,
 * 0.
 */
#include "backends/render/VectorRasterizer.h"

#include <algorithm>

#include "backends/render/ShapeSvg.h"
#include "backends/render/SvgRasterizer.h"

namespace backends {

platform::Bitmap VectorRasterizer::Rasterize(const platform::VectorSprite& sprite, int width, int height) const {
  return RasterizePart(sprite, width, height, 0, 0, width, height);
}

platform::Bitmap VectorRasterizer::RasterizePart(const platform::VectorSprite& sprite, int width, int height,
                                                 int partX, int partY, int partWidth, int partHeight) const {
  if (sprite.svg) return SvgRasterizer::Rasterize(*sprite.svg, width, height, partX, partY, partWidth, partHeight);
  // A shape sprite without area still yields a bitmap of the part's size, fully transparent.
  if (sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) {
    platform::Bitmap empty;
    empty.width = partWidth;
    empty.height = partHeight;
    // Four bytes per pixel, so a 10 x 5 part gets 200 zeros; a negative side counts as 0.
    empty.rgba.assign(static_cast<std::size_t>(std::max(0, partWidth)) * std::max(0, partHeight) * 4, 0);
    return empty;
  }
  return SvgRasterizer::Rasterize(ShapeSvg(sprite), width, height, partX, partY, partWidth, partHeight);
}

}  // namespace backends
