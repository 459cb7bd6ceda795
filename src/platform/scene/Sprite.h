#pragma once

#include <cstdint>
#include <memory>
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

// A pool of light: `centre` at the middle of an ellipse, fading to clear at its edge the way
// light falls off (only the SVG art generator writes it).
struct RadialFade {
  Color centre;
};

struct ShapePaint {
  std::optional<Color> fill;
  std::optional<VerticalGradient> gradient;
  std::optional<Color> outline;
  float outlineWidth = 0.0f;  // in the sprite's units; drawn inside the shape's edge
  std::optional<RadialFade> radial = std::nullopt;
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

// An SVG picture checked at load: its root's viewBox (the sprite box, from its top-left corner)
// and the root's content, which the rasterizer wraps in a root sized for each drawing.
struct SvgDocument {
  Rect viewBox;
  std::string content;
};

// A picture described by shapes, painted in list order, or by an SVG document (then `shapes` is
// empty), rasterized at whatever pixel size it is drawn so it stays sharp at every window size.
struct VectorSprite {
  Vec2 size{1.0f, 1.0f};
  std::vector<Shape> shapes;
  // Shared: the document is copied with every sprite handed to a rasterizing thread.
  std::shared_ptr<const SvgDocument> svg = nullptr;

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
