#pragma once

#include <string>

#include "platform/scene/Sprite.h"

namespace tools {

// Writes a shape picture as an SVG document that SDL_image's loader (nanosvg) draws alike:
// gradients as bounding-box linear gradients (in percent: nanosvg reads a bare number as
// user units even in the bounding box), outlines as strokes on the edge inset by half
// their width (the shapes draw them inside the edge). Text has no SVG form nanosvg draws:
// writing it throws.
std::string WriteSvg(const platform::VectorSprite& sprite);

}  // namespace tools
