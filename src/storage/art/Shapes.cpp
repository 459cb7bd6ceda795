/*
 * Builds the paints and shapes the art is made of, and copies one sprite's shapes into another.
 * AppendMapped and AppendTurned both go through Append, which sets up one Mapping and sends each
 * shape to the Map overload for its type. Mapping holds the scale, offset, tint and optional half
 * turn, so position and colour rules stay in one place.
 */
#include "storage/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

namespace storage::art {

ShapePaint Fill(Color color) {
  ShapePaint p;
  p.fill = color;
  return p;
}

ShapePaint Gradient(Color top, Color bottom) {
  ShapePaint p;
  p.gradient = platform::VerticalGradient{top, bottom};
  return p;
}

ShapePaint Outline(Color color, float width) {
  ShapePaint p;
  p.outline = color;
  p.outlineWidth = width;
  return p;
}

// Shapes are painted in the order they are added, so callers add the background first.
void AddRoundedRect(VectorSprite& s, Rect rect, float radius, ShapePaint paint) {
  s.Add(platform::RoundedRectShape{rect, radius, paint});
}

void AddEllipse(VectorSprite& s, Vec2 center, Vec2 radii, ShapePaint paint) {
  s.Add(platform::EllipseShape{center, radii, paint});
}

void AddPolygon(VectorSprite& s, std::vector<Vec2> points, ShapePaint paint) {
  s.Add(platform::PolygonShape{std::move(points), paint});
}

std::vector<Vec2> StarPoints(Vec2 center, float outer, float inner, int points, float startDegrees) {
  std::vector<Vec2> out;
  // A star alternates outer and inner corners and needs twice as many. Four points with radii 50
  // and 10 around 50, 50 give eight corners 45 degrees apart, starting at 50, 0, since y grows
  // downward and the default start is -90 degrees.
  const int corners = inner == outer ? points : points * 2;
  for (int k = 0; k < corners; ++k) {
    const float r = (inner == outer || k % 2 == 0) ? outer : inner;
    const float a = (startDegrees + 360.0f * static_cast<float>(k) / static_cast<float>(corners)) *
                    std::numbers::pi_v<float> / 180.0f;
    out.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
  }
  return out;
}

namespace {

struct Mapping {
  Vec2 scale;
  Vec2 offset;
  Color tint;
  // Turned: the source's box (of this size) is walked from its far corner, a half turn about its
  // centre.
  bool turned = false;
  Vec2 turnedFrom{};

  // The turn happens in source units, before scaling; the offset comes last.
  Vec2 operator()(Vec2 p) const {
    if (turned) p = {turnedFrom.x - p.x, turnedFrom.y - p.y};
    return {offset.x + p.x * scale.x, offset.y + p.y * scale.y};
  }
  // The top-left corner of a box of that size at p, once mapped.
  Vec2 Corner(Vec2 p, Vec2 size) const { return (*this)(turned ? Vec2{p.x + size.x, p.y + size.y} : p); }
  // Radii and line widths have no direction, so the smaller scale is used; at scales 2 and 1.5 a
  // width of 2 becomes 3.
  float Length(float v) const { return v * std::min(scale.x, scale.y); }
  ShapePaint Paint(ShapePaint p) const {
    if (p.fill) p.fill = *p.fill * tint;
    if (p.gradient) {
      const platform::VerticalGradient g = *p.gradient;
      // The source's top ends up at the bottom, so the gradient's ends swap.
      p.gradient = turned ? platform::VerticalGradient{g.bottom * tint, g.top * tint}
                              : platform::VerticalGradient{g.top * tint, g.bottom * tint};
    }
    if (p.outline) p.outline = *p.outline * tint;
    p.outlineWidth = Length(p.outlineWidth);
    return p;
  }
};

platform::Shape Map(const platform::RoundedRectShape& s, const Mapping& m) {
  const Vec2 corner = m.Corner({s.rect.x, s.rect.y}, {s.rect.width, s.rect.height});
  return platform::RoundedRectShape{
      {corner.x, corner.y, s.rect.width * m.scale.x, s.rect.height * m.scale.y}, m.Length(s.radius), m.Paint(s.paint)};
}

// An ellipse looks the same after a half turn, so mapping its centre is enough.
platform::Shape Map(const platform::EllipseShape& s, const Mapping& m) {
  return platform::EllipseShape{m(s.center), {s.radii.x * m.scale.x, s.radii.y * m.scale.y}, m.Paint(s.paint)};
}

platform::Shape Map(const platform::PolygonShape& s, const Mapping& m) {
  platform::PolygonShape out{{}, m.Paint(s.paint)};
  out.points.reserve(s.points.size());
  for (const auto& p : s.points) out.points.push_back(m(p));
  return out;
}

platform::Shape Map(const platform::TextShape& s, const Mapping& m) {
  platform::TextShape out = s;
  const Vec2 corner = m.Corner({s.box.x, s.box.y}, {s.box.width, s.box.height});
  out.box = {corner.x, corner.y, s.box.width * m.scale.x, s.box.height * m.scale.y};
  // The glyph size follows the height alone, so a box stretched sideways doesn't enlarge the text.
  out.size = s.size * m.scale.y;
  out.color = s.color * m.tint;
  return out;
}

}  // namespace

namespace {

// The destination's own size is left alone. Source and destination must be different sprites,
// since shapes are added to one while the other is being walked.
void Append(VectorSprite& dst, const VectorSprite& src, Rect box, Color tint, bool turned) {
  if (src.size.x <= 0.0f || src.size.y <= 0.0f) return;
  const Mapping m{{box.width / src.size.x, box.height / src.size.y}, {box.x, box.y}, tint, turned, src.size};
  for (const auto& shape : src.shapes) {
    // The visit needs a Map overload for every type a Shape can hold.
    dst.Add(std::visit([&m](const auto& s) { return Map(s, m); }, shape));
  }
}

}  // namespace

void AppendMapped(VectorSprite& dst, const VectorSprite& src, Rect box, Color tint) {
  Append(dst, src, box, tint, false);
}

void AppendTurned(VectorSprite& dst, const VectorSprite& src, Rect box, Color tint) {
  Append(dst, src, box, tint, true);
}

}  // namespace storage::art
