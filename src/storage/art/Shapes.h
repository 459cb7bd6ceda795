#pragma once

#include <vector>

#include "platform/scene/Sprite.h"

namespace storage::art {

using platform::Color;
using platform::Rect;
using platform::ShapePaint;
using platform::Vec2;
using platform::VectorSprite;

ShapePaint Fill(Color color);
ShapePaint Gradient(Color top, Color bottom);
ShapePaint Outline(Color color, float width);

void AddRoundedRect(VectorSprite& s, Rect rect, float radius, ShapePaint paint);
void AddEllipse(VectorSprite& s, Vec2 center, Vec2 radii, ShapePaint paint);
void AddPolygon(VectorSprite& s, std::vector<Vec2> points, ShapePaint paint);

// Points of a regular star (points = 4, 5, ...) or, with inner = outer, a polygon.
std::vector<Vec2> StarPoints(Vec2 center, float outer, float inner, int points, float startDegrees = -90.0f);

// Copies every shape of `src` into `dst`, its box mapped onto `box`; colours are multiplied by
// `tint` (white keeps them).
void AppendMapped(VectorSprite& dst, const VectorSprite& src, Rect box, Color tint = Color::White());
// The same, turned half a circle within the box (gradients turn with it; text stays upright).
void AppendTurned(VectorSprite& dst, const VectorSprite& src, Rect box, Color tint = Color::White());

}  // namespace storage::art
