/*
 * Draws the card backs as vector sprites. CardBack finds a style by name, lays the card's paper
 * and a coloured panel, has the style's pattern painted over them and closes with the frame lines.
 * Shapes are added to one sprite and later ones cover earlier ones, so the order of calls is the
 * layering. A new back needs a row in kBacks; a new pattern also needs an enum value, a painting
 * function and a case in CardBack.
 */
#include "CardBackArt.h"

#include <cmath>

#include "CardFaceArt.h"
#include "storage/art/Shapes.h"
#include "SuitArt.h"

namespace tools {

using namespace storage::art;  // the shape helpers
namespace {

constexpr float W = kCardWidth;
constexpr float H = kCardHeight;

enum class Pattern { Lattice, Rings, Rays, Dots, Stars };

struct BackStyle {
  const char* name;
  Color top;
  Color bottom;
  Color ink;  // pattern and frame
  Pattern pattern;
};

// The names are the keys CardBack matches in full, so renaming one makes lookups by the old name
// find nothing.
const BackStyle kBacks[] = {
    {"Cover_Ruby", Color::FromHex(0xc62a3b), Color::FromHex(0x7d1020), Color::FromHex(0xffd9de), Pattern::Lattice},
    {"Cover_Sapphire", Color::FromHex(0x2f62c9), Color::FromHex(0x15307a), Color::FromHex(0xd8e4ff), Pattern::Rings},
    {"Cover_Veko", Color::FromHex(0x1f8a8a), Color::FromHex(0x123f63), Color::FromHex(0xf6d77a), Pattern::Rays},
    {"Cover_Emerald", Color::FromHex(0x2f9e5c), Color::FromHex(0x135231), Color::FromHex(0xd9f5e3), Pattern::Dots},
    {"Cover_Midnight", Color::FromHex(0x2b2f5c), Color::FromHex(0x0d0f24), Color::FromHex(0xf3d27a), Pattern::Stars},
};

// The field inside the frame where the pattern lies.
constexpr Rect kField{22, 22, W - 44, H - 44};

// Centres start half a step inside the field and lie 26 apart. The larger diamonds reach 9 each
// way, which leaves 8 between neighbours; the smaller one on top strengthens the middle.
void Lattice(VectorSprite& s, Color ink) {
  const float step = 26.0f;
  for (float y = kField.y + step / 2; y < kField.y + kField.height; y += step) {
    for (float x = kField.x + step / 2; x < kField.x + kField.width; x += step) {
      AddPolygon(s, {{x, y - 9}, {x + 9, y}, {x, y + 9}, {x - 9, y}}, Fill(ink.WithAlpha(0.28f)));
      AddPolygon(s, {{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}}, Fill(ink.WithAlpha(0.55f)));
    }
  }
}

void Rings(VectorSprite& s, Color ink) {
  const Vec2 c{W / 2, H / 2};
  // Runs from the largest ring, with a base radius of 112, down to 16. Odd rings are the stronger
  // ones, so both the outermost and the innermost stand out.
  for (int k = 7; k >= 1; --k) {
    const float r = 16.0f * static_cast<float>(k);
    AddEllipse(s, c, {r * 0.82f, r * 1.12f}, Outline(ink.WithAlpha(k % 2 ? 0.45f : 0.22f), 5));
  }
  for (float y : {kField.y + 26, kField.y + kField.height - 26}) {
    for (float x : {kField.x + 26, kField.x + kField.width - 26}) AddEllipse(s, {x, y}, {9, 9}, Fill(ink.WithAlpha(0.5f)));
  }
}

void Rays(VectorSprite& s, Color ink) {
  const Vec2 c{W / 2, H / 2};
  constexpr int kRays = 24;
  for (int k = 0; k < kRays; ++k) {
    // Wedges start every 15 degrees and are 7.5 degrees wide, so rays and gaps are equal.
    const float a0 = 2.0f * 3.14159265f * static_cast<float>(k) / kRays;
    const float a1 = a0 + 3.14159265f / kRays;
    const float r = 100.0f;
    AddPolygon(s, {c, {c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, {c.x + r * std::cos(a1), c.y + r * std::sin(a1)}},
               Fill(ink.WithAlpha(0.10f)));
  }
  // The emblem: a medallion with a four-suit rosette and the star of the house.
  AddEllipse(s, c, {64, 64}, Gradient(Color::FromHex(0x16506e), Color::FromHex(0x0f2f49)));
  // The filled disc just added hides the point where the rays meet; the two outlines then sit on
  // its edge and inside it.
  AddEllipse(s, c, {64, 64}, Outline(ink, 4));
  AddEllipse(s, c, {54, 54}, Outline(ink.WithAlpha(0.5f), 1.5f));
  const Vec2 spots[] = {{0, -32}, {32, 0}, {0, 32}, {-32, 0}};
  for (int suit = 0; suit < 4; ++suit) {
    const Vec2 p = c + spots[suit];
    // Each picture is 24 wide and centred 32 from the middle. It spans 20 to 44 along its axis,
    // which clears the star of radius 15 and the inner ring at 54.
    AppendMapped(s, SuitPicture(suit, ink), {p.x - 12, p.y - 12, 24, 24});
  }
  AddPolygon(s, StarPoints(c, 15, 6, 5), Fill(ink));
  for (float y : {kField.y + 30, kField.y + kField.height - 30}) {
    AddPolygon(s, StarPoints({W / 2, y}, 11, 4, 4), Fill(ink.WithAlpha(0.8f)));
  }
}

void Dots(VectorSprite& s, Color ink) {
  const float step = 24.0f;
  int row = 0;
  // Rows are 24 * 0.866, about 20.8, apart and odd rows shift by 12, so a dot is about 24 from
  // each neighbour, in its own row and in the next.
  for (float y = kField.y + 12; y < kField.y + kField.height; y += step * 0.866f, ++row) {
    for (float x = kField.x + (row % 2 ? 12 + step / 2 : 12); x < kField.x + kField.width; x += step) {
      AddEllipse(s, {x, y}, {5.5f, 5.5f}, Fill(ink.WithAlpha(0.38f)));
    }
  }
  // A square of side 92 with corners of 46 is a circle. It covers the dots behind the suit
  // picture.
  AddRoundedRect(s, {W / 2 - 46, H / 2 - 46, 92, 92}, 46, Fill(Color::FromHex(0x176b3d)));
  AddRoundedRect(s, {W / 2 - 46, H / 2 - 46, 92, 92}, 46, Outline(ink, 3));
  AppendMapped(s, SuitPicture(2, ink), {W / 2 - 24, H / 2 - 24, 48, 48});
}

void Stars(VectorSprite& s, Color ink) {
  // A fixed scatter, so the back looks the same everywhere.
  unsigned seed = 12345;
  // Unsigned arithmetic wraps by definition, so the sequence repeats exactly. Sixteen bits of the
  // state divided by 65535 give a value from 0 to 1, both ends included.
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
  };
  for (int k = 0; k < 46; ++k) {
    // Braces fix the order of evaluation, so x is drawn before y on every compiler. Each star
    // takes four draws; adding or moving one changes the scatter that follows. The margin of 8
    // exceeds the largest radius, 7, so stars stay inside the field.
    const Vec2 p{kField.x + 8 + next() * (kField.width - 16), kField.y + 8 + next() * (kField.height - 16)};
    const float r = 2.0f + next() * 5.0f;
    AddPolygon(s, StarPoints(p, r, r * 0.42f, 5), Fill(ink.WithAlpha(0.45f + 0.5f * next())));
  }
  // A full disc, then a smaller one set 18 across and 10 up or down from it, which leaves a
  // crescent. The covering colour lies between the two panel colours of Cover_Midnight, so it
  // passes for background on that back.
  AddEllipse(s, {W / 2 - 6, H / 2}, {42, 42}, Fill(ink));
  AddEllipse(s, {W / 2 + 12, H / 2 - 10}, {38, 38}, Fill(Color::FromHex(0x1d2046)));  // the crescent's shadow
}

}  // namespace

// Gives nullopt for a name that is not in the table, so the caller must test the result before
// using it.
std::optional<VectorSprite> CardBack(const std::string& name) {
  for (const auto& style : kBacks) {
    if (name != style.name) continue;
    VectorSprite s;
    s.size = {W, H};
    AddRoundedRect(s, {0, 0, W, H}, 22, Fill(Color::FromHex(0xfbfaf7)));
    AddRoundedRect(s, {9, 9, W - 18, H - 18}, 16, Gradient(style.top, style.bottom));
    switch (style.pattern) {
      case Pattern::Lattice: Lattice(s, style.ink); break;
      case Pattern::Rings: Rings(s, style.ink); break;
      case Pattern::Rays: Rays(s, style.ink); break;
      case Pattern::Dots: Dots(s, style.ink); break;
      case Pattern::Stars: Stars(s, style.ink); break;
    }
    // The frame goes on last so the pattern never crosses it.
    AddRoundedRect(s, {9, 9, W - 18, H - 18}, 16, Outline(style.ink.WithAlpha(0.9f), 3));
    // This inner line is 17 from the card's edge and the pattern field starts at 22, so the two
    // stay apart.
    AddRoundedRect(s, {17, 17, W - 34, H - 34}, 11, Outline(style.ink.WithAlpha(0.45f), 1.5f));
    AddRoundedRect(s, {0, 0, W, H}, 22, Outline(Color::FromHex(0xb9b3a6), 2.5f));
    return s;
  }
  return std::nullopt;
}

}  // namespace tools
