#pragma once

#include <string>

#include "platform/scene/Sprite.h"

namespace backends {

// The outlines of a text shape as SVG path data in the sprite's units (the art tool's glyphs).
class TextOutlines {
 public:
  virtual ~TextOutlines() = default;
  virtual std::string Path(const platform::TextShape& text) = 0;
};

// A shape picture as an SVG document that SDL_image's loader (nanosvg) draws alike: gradients as
// bounding-box linear gradients (in percent: nanosvg reads a bare number as user units even in
// the bounding box), outlines as strokes on the edge inset by half their width (the shapes draw
// them inside the edge). Text, which nanosvg does not draw, becomes the outlines of its glyphs;
// without `text` it is left out (logged). Gradient ids start with `idPrefix`, so documents put
// side by side in one picture keep their own.
platform::SvgDocument ShapeSvg(const platform::VectorSprite& sprite, TextOutlines* text = nullptr,
                               const std::string& idPrefix = "");
// The same as a whole file, its root sized by the sprite's box.
std::string ShapeSvgFile(const platform::VectorSprite& sprite, TextOutlines* text = nullptr,
                         const std::string& idPrefix = "");

}  // namespace backends
