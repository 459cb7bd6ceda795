#pragma once

#include <vector>

#include "platform/scene/Geometry.h"

namespace backends {

// How much of each pixel a shape covers (0..1), over the shape's pixel bounding box. Pixel
// (x, y) spans [x, x+1) x [y, y+1) with y down; its centre is (x + 0.5, y + 0.5).
struct Mask {
  int x0 = 0;
  int y0 = 0;
  int width = 0;
  int height = 0;
  std::vector<float> coverage;

  float At(int x, int y) const { return coverage[static_cast<std::size_t>((y - y0) * width + (x - x0))]; }
  bool Empty() const { return width <= 0 || height <= 0; }
};

// A box in pixels, y down.
struct PixelBox {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;

  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};

// The masks are clipped to [0, clipWidth) x [0, clipHeight). Edges are anti-aliased by
// analytic coverage for boxes and ellipses and by exact span coverage over 16 sub-rows for
// polygons. An `inset` shrinks the shape by that many pixels (for outlines drawn inside the edge).
Mask RoundedBoxMask(PixelBox box, float radius, int clipWidth, int clipHeight);
Mask RoundedBoxOutlineMask(PixelBox box, float radius, float lineWidth, int clipWidth, int clipHeight);
Mask EllipseMask(platform::Vec2 center, platform::Vec2 radii, int clipWidth, int clipHeight);
Mask EllipseOutlineMask(platform::Vec2 center, platform::Vec2 radii, float lineWidth, int clipWidth, int clipHeight);
Mask PolygonMask(const std::vector<platform::Vec2>& points, int clipWidth, int clipHeight);
Mask PolygonOutlineMask(const std::vector<platform::Vec2>& points, float lineWidth, int clipWidth, int clipHeight);

// Coverage of one pixel centre by a rounded box / ellipse, from the signed distance to its edge.
float RoundedBoxCoverage(float px, float py, PixelBox box, float radius);
float EllipseCoverage(float px, float py, platform::Vec2 center, platform::Vec2 radii);

}  // namespace backends
