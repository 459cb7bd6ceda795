/*
 * Draws suit marks from filled polygons and ellipses, in units where y grows downward. The point
 * helpers only compute outlines; SuitPicture picks the ones a suit needs and paints them, adding a
 * stem first so that the body hides its top. Shade derives both ends of the gradient from the one
 * colour given.
 */
#include "SuitArt.h"

#include <cmath>
#include <numbers>

#include "storage/art/Shapes.h"

namespace tools {

using namespace storage::art;  // the shape helpers
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The classic heart curve, its notch at the top, the point at the bottom, filling the box
// (x0, y0, size, size).
std::vector<Vec2> HeartPoints(float x0, float y0, float size, bool upsideDown) {
  std::vector<Vec2> pts;
  constexpr int kSteps = 72;
  // Stops short of 72, since a full turn would repeat the first point.
  for (int k = 0; k < kSteps; ++k) {
    const float t = 2.0f * kPi * static_cast<float>(k) / kSteps;
    const float x = 16.0f * std::pow(std::sin(t), 3.0f);
    // Negated because y grows downward: t = 0 gives -5, the notch, and t = pi gives 17, the point.
    const float y = -(13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t));
    // x in [-16, 16], y in about [-12, 17].
    const float nx = (x + 16.0f) / 32.0f;
    float ny = (y + 12.0f) / 29.0f;
    if (upsideDown) ny = 1.0f - ny;
    pts.push_back({x0 + nx * size, y0 + ny * size * 0.92f});
  }
  return pts;
}

std::vector<Vec2> DiamondPoints() {
  // Four corners joined by sides that bow slightly inward, as a printed diamond pip does.
  const Vec2 corners[] = {{50, 2}, {90, 50}, {50, 98}, {10, 50}};
  std::vector<Vec2> pts;
  constexpr int kSteps = 12;
  for (int side = 0; side < 4; ++side) {
    const Vec2 a = corners[side];
    const Vec2 b = corners[(side + 1) % 4];
    const Vec2 mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    // At its middle a side moves 16% of the way to the centre: (70, 26) becomes (66.8, 29.84),
    // while the bow factor below is 0 at the corners.
    const Vec2 pull{(50.0f - mid.x) * 0.16f, (50.0f - mid.y) * 0.16f};
    for (int k = 0; k < kSteps; ++k) {
      const float t = static_cast<float>(k) / kSteps;
      const float bow = 4.0f * t * (1.0f - t);
      pts.push_back({a.x + (b.x - a.x) * t + pull.x * bow, a.y + (b.y - a.y) * t + pull.y * bow});
    }
  }
  return pts;
}

// A stem that flares out to the bottom edge with curved sides.
std::vector<Vec2> StemPoints(float topY, float halfTop, float halfBottom) {
  std::vector<Vec2> pts;
  constexpr int kSteps = 10;
  for (int k = 0; k <= kSteps; ++k) {
    const float t = static_cast<float>(k) / kSteps;
    const float half = halfTop + (halfBottom - halfTop) * t * t;
    pts.push_back({50.0f + half, topY + (98.0f - topY) * t});
  }
  // Walks back up the left side, so the outline runs round without crossing itself.
  for (int k = kSteps; k >= 0; --k) {
    const float t = static_cast<float>(k) / kSteps;
    const float half = halfTop + (halfBottom - halfTop) * t * t;
    pts.push_back({50.0f - half, topY + (98.0f - topY) * t});
  }
  return pts;
}

}  // namespace

Color Shade(Color c, float amount) {
  if (amount >= 0.0f) {
    return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
  }
  const float k = 1.0f + amount;
  return {c.r * k, c.g * k, c.b * k, c.a};
}

VectorSprite SuitPicture(int suit, Color color) {
  VectorSprite s;
  s.size = {100, 100};
  const ShapePaint paint = Gradient(Shade(color, 0.18f), Shade(color, -0.12f));
  switch (suit) {
    case 0:
      AddPolygon(s, DiamondPoints(), paint);
      break;
    case 1:
      AddPolygon(s, HeartPoints(4, 6, 92, false), paint);
      break;
    case 2:
      AddPolygon(s, StemPoints(50, 4, 20), Fill(Shade(color, -0.05f)));
      AddEllipse(s, {50, 27}, {22, 22}, paint);
      AddEllipse(s, {27, 58}, {22, 22}, paint);
      AddEllipse(s, {73, 58}, {22, 22}, paint);
      // Fills the gap at (50, 50), which lies 23 or more from each leaf's centre while their
      // radius is 22.
      AddEllipse(s, {50, 50}, {12, 12}, paint);
      break;
    default:
      // The flipped heart's notch comes to a y of about 63, so a stem starting at 58 leaves no
      // gap.
      AddPolygon(s, StemPoints(58, 4, 19), Fill(Shade(color, -0.05f)));
      AddPolygon(s, HeartPoints(6, 2, 88, true), paint);
      break;
  }
  return s;
}

}  // namespace tools
