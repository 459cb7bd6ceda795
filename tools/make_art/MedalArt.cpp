/*
 * Builds a medal as a stack of vector shapes, each added over the ones before, so the order of the
 * calls decides what covers what.
 */
#include "MedalArt.h"

#include "storage/art/Shapes.h"
#include "SuitArt.h"

namespace tools {

using namespace storage::art;  // the shape helpers

VectorSprite MedalPicture(int level) {
  VectorSprite s;
  s.size = {200, 240};
  const Vec2 c{100, 150};
  // Zero and negative levels both end here, which keeps the index into the metals below from going
  // under zero.
  if (level <= 0) {
    AddEllipse(s, c, {78, 78}, Fill(Color::FromHex(0x9aa0a6, 0.18f)));
    AddEllipse(s, c, {78, 78}, Outline(Color::FromHex(0x9aa0a6, 0.8f), 5));
    AddPolygon(s, StarPoints(c, 40, 17, 5), Outline(Color::FromHex(0x9aa0a6, 0.8f), 4));
    return s;
  }
  struct Metal {
    Color light, dark, ribbon;
  };
  const Metal metals[] = {{Color::FromHex(0xf0b27a), Color::FromHex(0x9c5a2a), Color::FromHex(0x8e3b2e)},
                          {Color::FromHex(0xf4f6f8), Color::FromHex(0x9aa3ad), Color::FromHex(0x2f5ea8)},
                          {Color::FromHex(0xffe27a), Color::FromHex(0xc8901c), Color::FromHex(0xc0392b)}};
  // Levels 1 to 3 take entries 0 to 2 and anything higher stays gold, so level 7 also reads entry
  // 2.
  const Metal& m = metals[level > 3 ? 2 : level - 1];
  // Ribbon tails behind the disc.
  AddPolygon(s, {{52, 0}, {96, 0}, {118, 92}, {84, 104}}, Gradient(Shade(m.ribbon, 0.2f), Shade(m.ribbon, -0.2f)));
  AddPolygon(s, {{104, 0}, {148, 0}, {116, 104}, {82, 92}}, Gradient(Shade(m.ribbon, 0.05f), Shade(m.ribbon, -0.35f)));
  AddPolygon(s, {{70, 0}, {80, 0}, {100, 86}, {94, 88}}, Fill(Color::White().WithAlpha(0.35f)));
  AddEllipse(s, {c.x + 3, c.y + 5}, {80, 80}, Fill(Color::Black().WithAlpha(0.25f)));
  AddEllipse(s, c, {80, 80}, Gradient(m.light, m.dark));
  // The same two colours swapped make the inner disc look sunk into the 16-unit rim left by the
  // larger one.
  AddEllipse(s, c, {64, 64}, Gradient(m.dark, m.light));
  AddEllipse(s, c, {64, 64}, Outline(Shade(m.light, 0.3f), 3));
  AddPolygon(s, StarPoints(c, 40, 17, 5), Gradient(Shade(m.light, 0.4f), m.light));
  AddPolygon(s, StarPoints(c, 40, 17, 5), Outline(Shade(m.dark, -0.2f), 2));
  AddEllipse(s, {c.x - 30, c.y - 42}, {22, 9}, Fill(Color::White().WithAlpha(0.35f)));
  return s;
}

}  // namespace tools
