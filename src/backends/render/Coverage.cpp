/*
 * Turns shapes into masks that say how much of each pixel is covered, from 0 to 1. Rounded boxes
 * and ellipses measure the signed distance from the pixel's centre to the edge, negative inside,
 * and take 0.5 minus that distance, which makes the edge a ramp one pixel wide. Polygons are
 * scanned instead, adding up horizontal spans on several lines through each pixel row. A mask
 * spans just the shape's bounds clipped to the target, and its x0 and y0 say where it belongs.
 */
#include "backends/render/Coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace backends {
namespace {

using platform::Vec2;

// By value, not through std::clamp's references: this runs for every pixel of every shape, and
// an unoptimised or sanitized build pays for each reference it passes.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A mask over the pixels a box touches, clipped to the target.
Mask MaskOver(PixelBox bounds, int clipWidth, int clipHeight) {
  Mask mask;
  // Rounding outwards keeps pixels that are only partly touched: left 2.3 and right 5.1 give
  // columns 2 to 5, a width of 4.
  mask.x0 = std::max(0, static_cast<int>(std::floor(bounds.left)));
  mask.y0 = std::max(0, static_cast<int>(std::floor(bounds.top)));
  const int x1 = std::min(clipWidth, static_cast<int>(std::ceil(bounds.right)));
  const int y1 = std::min(clipHeight, static_cast<int>(std::ceil(bounds.bottom)));
  // A box wholly off the target would give a negative size; at 0 the mask is empty and the fill
  // loops don't run.
  mask.width = std::max(0, x1 - mask.x0);
  mask.height = std::max(0, y1 - mask.y0);
  mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0.0f);
  return mask;
}

// Calls coverageAt once per pixel with the pixel's centre, hence the 0.5, in target coordinates
// and not relative to the mask.
template <typename F>
Mask FillMask(PixelBox bounds, int clipWidth, int clipHeight, F&& coverageAt) {
  Mask mask = MaskOver(bounds, clipWidth, clipHeight);
  for (int y = 0; y < mask.height; ++y) {
    const float py = static_cast<float>(mask.y0 + y) + 0.5f;
    for (int x = 0; x < mask.width; ++x) {
      const float px = static_cast<float>(mask.x0 + x) + 0.5f;
      mask.coverage[static_cast<std::size_t>(y * mask.width + x)] = coverageAt(px, py);
    }
  }
  return mask;
}

PixelBox Inset(PixelBox box, float by) { return {box.left + by, box.top + by, box.right - by, box.bottom - by}; }

// The point is folded into one quadrant, then measured from the centre of the corner's arc. For a
// box from 0 to 10 with radius 2, point (9.5, 5) gives qx 1.5, qy -3 and a distance of -0.5, so
// full coverage. Point (9.5, 9.5) gives 1.5 for both, hypot 2.12 and a distance of 0.12, so
// coverage 0.38.
float SignedDistanceRoundedBox(float px, float py, PixelBox box, float radius) {
  const float hx = box.Width() * 0.5f;
  const float hy = box.Height() * 0.5f;
  // The huge distance becomes zero coverage, so an empty or inverted box paints nothing.
  if (hx <= 0.0f || hy <= 0.0f) return std::numeric_limits<float>::max();
  const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
  const float qx = std::abs(px - (box.left + hx)) - hx + r;
  const float qy = std::abs(py - (box.top + hy)) - hy + r;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// A close approximation of the distance to an ellipse's edge (exact for circles), good to
// well under a pixel near the edge, which is all the coverage needs.
float SignedDistanceEllipse(float px, float py, Vec2 center, Vec2 radii) {
  if (radii.x <= 0.0f || radii.y <= 0.0f) return std::numeric_limits<float>::max();
  const float dx = px - center.x;
  const float dy = py - center.y;
  const float k0 = std::hypot(dx / radii.x, dy / radii.y);
  const float k1 = std::hypot(dx / (radii.x * radii.x), dy / (radii.y * radii.y));
  // At the very centre the formula would be 0 / 0; the nearest edge is the smaller radius away.
  if (k1 <= 0.0f) return -std::min(radii.x, radii.y);
  // For a circle of radius 4 and a point 5 from the centre, k0 is 1.25 and k1 is 0.3125, which
  // gives 1.
  return k0 * (k0 - 1.0f) / k1;
}

PixelBox PolygonBounds(const std::vector<Vec2>& points) {
  // The box starts inside out so that the first point sets all four sides.
  PixelBox b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const auto& p : points) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const Vec2 ap = p - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // Clamping t keeps the nearest point between a and b. Two equal points have no direction, so t
  // is 0 and the distance is to a.
  const float t = len2 > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).Length();
}

// Adds `weight` times the covered length of [xa, xb) to each pixel of one mask row.
void AddSpan(float* row, int x0, int width, float xa, float xb, float weight) {
  xa = std::max(xa, static_cast<float>(x0));
  xb = std::min(xb, static_cast<float>(x0 + width));
  if (xb <= xa) return;
  const int first = static_cast<int>(std::floor(xa));
  // A span ending exactly on a pixel border must not reach the next pixel, hence ceil minus 1.
  const int last = std::min(static_cast<int>(std::ceil(xb)) - 1, x0 + width - 1);
  for (int x = first; x <= last; ++x) {
    // A span from 2.25 to 4.5 covers 0.75 of pixel 2, all of pixel 3 and half of pixel 4.
    const float covered = std::min(xb, static_cast<float>(x + 1)) - std::max(xa, static_cast<float>(x));
    row[x - x0] += weight * covered;
  }
}

}  // namespace

float RoundedBoxCoverage(float px, float py, PixelBox box, float radius) {
  return Clamp01(0.5f - SignedDistanceRoundedBox(px, py, box, radius));
}

float EllipseCoverage(float px, float py, Vec2 center, Vec2 radii) {
  return Clamp01(0.5f - SignedDistanceEllipse(px, py, center, radii));
}

Mask RoundedBoxMask(PixelBox box, float radius, int clipWidth, int clipHeight) {
  return FillMask(box, clipWidth, clipHeight,
                  [&](float px, float py) { return RoundedBoxCoverage(px, py, box, radius); });
}

Mask RoundedBoxOutlineMask(PixelBox box, float radius, float lineWidth, int clipWidth, int clipHeight) {
  // A line thicker than half the box turns the inner box inside out; its coverage is then 0 and
  // the outline fills the whole shape.
  const PixelBox inner = Inset(box, lineWidth);
  // Shrinking the radius by the line width keeps both corner arcs on one centre: radius 10 with a
  // line of 3 gives 7. A line thicker than the radius leaves square inner corners.
  const float innerRadius = std::max(0.0f, radius - lineWidth);
  return FillMask(box, clipWidth, clipHeight, [&](float px, float py) {
    return Clamp01(RoundedBoxCoverage(px, py, box, radius) - RoundedBoxCoverage(px, py, inner, innerRadius));
  });
}

Mask EllipseMask(Vec2 center, Vec2 radii, int clipWidth, int clipHeight) {
  const PixelBox bounds{center.x - radii.x, center.y - radii.y, center.x + radii.x, center.y + radii.y};
  return FillMask(bounds, clipWidth, clipHeight,
                  [&](float px, float py) { return EllipseCoverage(px, py, center, radii); });
}

Mask EllipseOutlineMask(Vec2 center, Vec2 radii, float lineWidth, int clipWidth, int clipHeight) {
  const PixelBox bounds{center.x - radii.x, center.y - radii.y, center.x + radii.x, center.y + radii.y};
  const Vec2 inner{radii.x - lineWidth, radii.y - lineWidth};
  return FillMask(bounds, clipWidth, clipHeight, [&](float px, float py) {
    // Once the line is as thick as either radius there is no hole left, and the ellipse is filled.
    const float in = (inner.x > 0.0f && inner.y > 0.0f) ? EllipseCoverage(px, py, center, inner) : 0.0f;
    return Clamp01(EllipseCoverage(px, py, center, radii) - in);
  });
}

// Fills by the nonzero winding rule, so concave outlines work and parts overlapped in the same
// direction stay filled. The last point joins back to the first, so callers needn't repeat it.
Mask PolygonMask(const std::vector<Vec2>& points, int clipWidth, int clipHeight) {
  if (points.size() < 3) return {};
  Mask mask = MaskOver(PolygonBounds(points), clipWidth, clipHeight);
  constexpr int kSubRows = 16;
  constexpr float kWeight = 1.0f / kSubRows;
  struct Crossing {
    float x;
    int winding;
  };
  std::vector<Crossing> crossings;
  for (int y = 0; y < mask.height; ++y) {
    float* row = mask.coverage.data() + static_cast<std::size_t>(y) * mask.width;
    for (int s = 0; s < kSubRows; ++s) {
      // Each sample line runs through the middle of its sub-row, the first at 0.5 / 16 = 0.03125
      // below the pixel's top.
      const float sy = static_cast<float>(mask.y0 + y) + (s + 0.5f) * kWeight;
      crossings.clear();
      for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        if ((a.y <= sy) == (b.y <= sy)) continue;  // half-open rule: shared vertices count once
        // The test above has dropped horizontal edges, so b.y - a.y can't be zero here.
        const float t = (sy - a.y) / (b.y - a.y);
        crossings.push_back({a.x + (b.x - a.x) * t, b.y > a.y ? 1 : -1});
      }
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
      int winding = 0;
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        // The running sum is the winding number between this crossing and the next. It returns to
        // 0 after the last one because the outline is closed, so no span starts there.
        winding += crossings[i].winding;
        if (winding != 0) AddSpan(row, mask.x0, mask.width, crossings[i].x, crossings[i + 1].x, kWeight);
      }
    }
  }
  // Sixteen full sub-rows add up to 1; the clamp removes any rounding excess.
  for (float& c : mask.coverage) c = Clamp01(c);
  return mask;
}

Mask PolygonOutlineMask(const std::vector<Vec2>& points, float lineWidth, int clipWidth, int clipHeight) {
  Mask mask = PolygonMask(points, clipWidth, clipHeight);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      float& c = mask.coverage[static_cast<std::size_t>(y * mask.width + x)];
      // The distance below has no sign, so the fill coverage alone tells inside from outside.
      if (c <= 0.0f) continue;
      const Vec2 p{static_cast<float>(mask.x0 + x) + 0.5f, static_cast<float>(mask.y0 + y) + 0.5f};
      float nearest = std::numeric_limits<float>::max();
      for (std::size_t i = 0; i < points.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(p, points[i], points[(i + 1) % points.size()]));
      }
      // Inside the shape, a band of lineWidth along the edge; the fill coverage keeps the
      // outer edge anti-aliased.
      c *= Clamp01(lineWidth + 0.5f - nearest);
    }
  }
  return mask;
}

}  // namespace backends
