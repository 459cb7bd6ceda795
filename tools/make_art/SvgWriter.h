#pragma once

#include <string>

#include "platform/scene/Sprite.h"

namespace tools {

class GlyphPaths;

// Writes a shape picture as an SVG document that SDL_image's loader (nanosvg) draws alike:
// gradients as bounding-box linear gradients (in percent: nanosvg reads a bare number as
// user units even in the bounding box), outlines as strokes on the edge inset by half
// their width (the shapes draw them inside the edge). Text, which nanosvg does not draw, becomes
// the outlines of its glyphs (without `glyphs`, writing text throws). Gradient ids start with
// `idPrefix`, so documents put side by side in one picture keep their own.
std::string WriteSvg(const platform::VectorSprite& sprite, GlyphPaths* glyphs = nullptr,
                     const std::string& idPrefix = "");

}  // namespace tools
