#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Geometry.h"
#include "platform/scene/TextAlign.h"

namespace platform {

// How a vector shape is painted. A gradient, when given, replaces the fill colour: it runs
// vertically from `top` at the shape's top edge to `bottom` at its bottom edge.
struct VerticalGradient {
  Color top;
  Color bottom;
};

struct ShapePaint {
  std::optional<Color> fill;
  std::optional<VerticalGradient> gradient;
  std::optional<Color> outline;
  float outlineWidth = 0.0f;  // in the sprite's units; drawn inside the shape's edge
};

// Sprite coordinates: the sprite's own box from (0, 0) at the TOP-left to `size` at the
// bottom-right (image convention, y down). The backend maps the box onto the pixels it draws.
struct RoundedRectShape {
  Rect rect;  // x, y = top-left corner in sprite coordinates
  float radius = 0.0f;
  ShapePaint paint;
};

struct EllipseShape {
  Vec2 center;
  Vec2 radii;  // equal for a circle
  ShapePaint paint;
};

// A closed polygon; the last point joins the first. Any simple polygon, convex or not.
struct PolygonShape {
  std::vector<Vec2> points;
  ShapePaint paint;
};

struct TextShape {
  Rect box;  // text is aligned inside this box
  std::string text;
  std::string font;  // empty: default font
  float size = 10.0f;  // line height in sprite units
  Color color = Color::Black();
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool bold = false;
};

using Shape = std::variant<RoundedRectShape, EllipseShape, PolygonShape, TextShape>;

// A picture described by shapes, painted in list order, rasterized at whatever pixel size it is
// drawn so it stays sharp at every window size.
struct VectorSprite {
  Vec2 size{1.0f, 1.0f};
  std::vector<Shape> shapes;

  VectorSprite& Add(Shape shape) {
    shapes.push_back(std::move(shape));
    return *this;
  }
};

// Straight (not premultiplied) RGBA, 4 bytes a pixel, rows top to bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct Sprite {
  std::string name;
  std::variant<VectorSprite, Bitmap> content;
  // Raised on every re-registration under the same name, so renderers can drop cached pixels.
  std::uint64_t revision = 0;

  const VectorSprite* Vector() const { return std::get_if<VectorSprite>(&content); }
  const Bitmap* Pixels() const { return std::get_if<Bitmap>(&content); }
  // Width over height of the sprite's own box.
  float Aspect() const;
};

}  // namespace platform
