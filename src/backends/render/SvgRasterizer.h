#pragma once

#include <string>

#include "platform/scene/Sprite.h"

namespace backends {

// Draws SVG documents with SDL_image's SVG loader (nanosvg: paths, basic shapes, solid and
// gradient paint, opacity; no text, filters or clip paths). Safe to call from any thread.
class SvgRasterizer {
 public:
  // The part (in pixels of the whole width x height picture) of the document stretched onto
  // width x height; an empty bitmap of the part's size when SDL_image can't draw it.
  static platform::Bitmap Rasterize(const platform::SvgDocument& svg, int width, int height, int partX, int partY,
                                    int partWidth, int partHeight);
  static platform::Bitmap Rasterize(const platform::SvgDocument& svg, int width, int height) {
    return Rasterize(svg, width, height, 0, 0, width, height);
  }

  // The document the loader draws: a root of exactly the part's size, showing the part's
  // share of the view box stretched to fill it.
  static std::string Framed(const platform::SvgDocument& svg, int width, int height, int partX, int partY,
                            int partWidth, int partHeight);
};

}  // namespace backends
