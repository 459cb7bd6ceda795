#include "storage/art/CourtArt.h"

#include "storage/art/Shapes.h"
#include "storage/art/SuitArt.h"

namespace storage::art {
namespace {

const Color kGold = Color::FromHex(0xd4a72c);
const Color kGoldDark = Color::FromHex(0x9c7412);
const Color kSkin = Color::FromHex(0xf3cfa9);
const Color kInk = Color::FromHex(0x2b2320);
const Color kSteel = Color::FromHex(0x9aa4b1);
const Color kRose = Color::FromHex(0xd23a4a);
const Color kLeaf = Color::FromHex(0x3f8a4a);

constexpr int kJack = 0;
constexpr int kQueen = 1;

// What tells the three apart at a glance, in colour: the robe, and each one's own outline (the
// jack's halberd on the left, the queen's hair and rose, the king's crown, beard and sceptre).
struct CourtLook {
  Color robe;
  Color trim;
  Color hair;
};

CourtLook LookOf(int court) {
  switch (court) {
    case kJack: return {Color::FromHex(0x2e7d5b), Color::FromHex(0xf2e6c8), Color::FromHex(0x7a4a24)};
    case kQueen: return {Color::FromHex(0x3d5bb5), Color::FromHex(0xf7f0e0), Color::FromHex(0xb9822f)};
    default: return {Color::FromHex(0xb3262e), Color::FromHex(0xf7f0e0), Color::FromHex(0xe4e0d8)};
  }
}

// The paints of one rendering: the portrait in full colour, the emblem in white to be tinted.
struct Palette {
  bool flat;
  CourtLook look;

  ShapePaint Robe() const {
    return flat ? Fill(Color::White()) : Gradient(Shade(look.robe, 0.15f), Shade(look.robe, -0.25f));
  }
  ShapePaint Trim() const { return Fill(flat ? Color::White().WithAlpha(0.45f) : look.trim); }
  ShapePaint Hair() const { return Fill(flat ? Color::White().WithAlpha(0.8f) : look.hair); }
  ShapePaint Skin() const { return flat ? Fill(Color::White()) : Gradient(kSkin, Shade(kSkin, -0.08f)); }
  ShapePaint Metal() const { return flat ? Fill(Color::White()) : Gradient(Shade(kGold, 0.3f), kGoldDark); }
  ShapePaint Steel() const { return Fill(flat ? Color::White() : kSteel); }
  ShapePaint Wood() const { return Fill(flat ? Color::White().WithAlpha(0.85f) : Color::FromHex(0x6b4424)); }
  ShapePaint Accent(Color c) const { return Fill(flat ? Color::White().WithAlpha(0.55f) : c); }
  ShapePaint Solid(Color c) const { return Fill(flat ? Color::White() : c); }
  ShapePaint Detail(Color c) const { return Fill(flat ? Color::White().WithAlpha(0.35f) : c); }
};

void Face(VectorSprite& s, const Palette& p) {
  AddEllipse(s, {50, 64}, {15, 18}, p.Skin());
  if (p.flat) return;
  AddEllipse(s, {44.5f, 62}, {1.8f, 2.3f}, Fill(kInk));
  AddEllipse(s, {55.5f, 62}, {1.8f, 2.3f}, Fill(kInk));
  AddEllipse(s, {41, 70}, {3.5f, 2.2f}, Fill(Color::FromHex(0xe89b8a, 0.55f)));
  AddEllipse(s, {59, 70}, {3.5f, 2.2f}, Fill(Color::FromHex(0xe89b8a, 0.55f)));
  AddPolygon(s, {{46, 73}, {54, 73}, {50, 76}}, Fill(Color::FromHex(0xb5534a)));
}

void Robe(VectorSprite& s, const Palette& p) {
  AddPolygon(s, {{10, 128}, {16, 100}, {30, 88}, {42, 84}, {58, 84}, {70, 88}, {84, 100}, {90, 128}}, p.Robe());
  // Collar and the trim down the front.
  AddPolygon(s, {{36, 86}, {50, 104}, {64, 86}, {58, 84}, {50, 94}, {42, 84}}, p.Trim());
  AddPolygon(s, {{47, 104}, {53, 104}, {55, 128}, {45, 128}}, p.Detail(kGold));
}

void Crown(VectorSprite& s, const Palette& p, float top, float height, float halfWidth, int points) {
  std::vector<Vec2> pts{{50 - halfWidth, top + height}};
  for (int k = 0; k <= points * 2; ++k) {
    const float x = 50 - halfWidth + (2 * halfWidth) * static_cast<float>(k) / static_cast<float>(points * 2);
    pts.push_back({x, k % 2 == 0 ? top : top + height * 0.55f});
  }
  pts.push_back({50 + halfWidth, top + height});
  AddPolygon(s, pts, p.Metal());
  AddRoundedRect(s, {50 - halfWidth, top + height - 4, 2 * halfWidth, 5}, 1.5f, p.Detail(kGoldDark));
}

// The jack: a young face under a feathered cap, a halberd upright at his left.
void Jack(VectorSprite& s, const Palette& p) {
  AddRoundedRect(s, {16, 20, 4, 106}, 2, p.Wood());
  AddPolygon(s, {{18, 8}, {24, 22}, {18, 30}, {12, 22}}, p.Steel());                     // spike
  AddPolygon(s, {{20, 26}, {34, 22}, {36, 34}, {30, 42}, {20, 40}}, p.Steel());          // axe blade
  AddPolygon(s, {{16, 28}, {8, 34}, {16, 38}}, p.Steel());                                // back hook
  Robe(s, p);
  AddPolygon(s, {{34, 58}, {36, 66}, {40, 58}}, p.Hair());  // short hair at the temples
  AddPolygon(s, {{66, 58}, {64, 66}, {60, 58}}, p.Hair());
  Face(s, p);
  AddPolygon(s, {{32, 54}, {34, 42}, {50, 36}, {68, 42}, {70, 54}, {60, 48}, {40, 48}}, p.Robe());
  AddRoundedRect(s, {33, 50, 36, 5}, 2, p.Detail(kGold));
  AddPolygon(s, {{62, 42}, {88, 10}, {84, 26}, {70, 44}}, p.Accent(Color::FromHex(0xc0392b)));  // the long feather
}

// The queen: long hair over her shoulders, a low tiara, a rose held up at her right.
void Queen(VectorSprite& s, const Palette& p) {
  AddEllipse(s, {50, 70}, {23, 30}, p.Hair());
  AddPolygon(s, {{28, 66}, {34, 100}, {22, 104}}, p.Hair());
  AddPolygon(s, {{72, 66}, {66, 100}, {78, 104}}, p.Hair());
  Robe(s, p);
  Face(s, p);
  AddPolygon(s, {{36, 50}, {64, 50}, {60, 44}, {50, 47}, {40, 44}}, p.Hair());
  Crown(s, p, 34, 12, 13, 3);
  AddEllipse(s, {50, 36}, {2.5f, 2.5f}, p.Accent(Color::FromHex(0x5fa8e8)));
  // The rose on its stem, held before the robe.
  AddRoundedRect(s, {77, 78, 3, 40}, 1.5f, p.Solid(kLeaf));
  AddEllipse(s, {72, 96}, {6, 3}, p.Detail(kLeaf));
  AddEllipse(s, {78.5f, 72}, {9, 8}, p.Solid(kRose));
  AddEllipse(s, {78.5f, 71}, {4.5f, 4}, p.Detail(Shade(kRose, -0.3f)));
}

// The king: a tall crown, a full beard to the chest, a sceptre with its orb raised at his right.
void King(VectorSprite& s, const Palette& p) {
  AddPolygon(s, {{74, 126}, {80, 126}, {90, 30}, {85, 30}}, p.Metal());
  AddEllipse(s, {87.5f, 25}, {8, 8}, p.Metal());
  AddRoundedRect(s, {86, 8, 3, 12}, 1, p.Metal());
  AddRoundedRect(s, {82, 11, 11, 3}, 1, p.Metal());
  Robe(s, p);
  // Ermine spots on the collar.
  for (const float x : {40.0f, 50.0f, 60.0f}) AddEllipse(s, {x, 90}, {1.6f, 2.2f}, p.Detail(kInk));
  AddPolygon(s, {{34, 64}, {66, 64}, {64, 88}, {50, 102}, {36, 88}}, p.Hair());
  Face(s, p);
  AddPolygon(s, {{38, 75}, {62, 75}, {58, 79}, {42, 79}}, p.Detail(Shade(p.look.hair, -0.25f)));  // moustache
  Crown(s, p, 16, 30, 19, 2);
  AddEllipse(s, {50, 36}, {3, 3}, p.Accent(Color::FromHex(0xd0263a)));
  AddEllipse(s, {38, 38}, {2, 2}, p.Accent(Color::FromHex(0x3a7bd5)));
  AddEllipse(s, {62, 38}, {2, 2}, p.Accent(Color::FromHex(0x3a7bd5)));
}

void Figure(VectorSprite& s, int court, const Palette& p) {
  switch (court) {
    case kJack: Jack(s, p); break;
    case kQueen: Queen(s, p); break;
    default: King(s, p); break;
  }
}

VectorSprite FigureSprite(int court) {
  VectorSprite figure;
  figure.size = {100, 130};
  Figure(figure, court, {false, LookOf(court)});
  return figure;
}

void Frame(VectorSprite& s, const CourtLook& look) {
  AddRoundedRect(s, {1, 1, 98, 128}, 10, Gradient(Color::FromHex(0xfdf8ec), Color::FromHex(0xefe2c4)));
  AddEllipse(s, {50, 58}, {40, 40}, Fill(Shade(look.robe, 0.82f)));
}

}  // namespace

VectorSprite CourtPortrait(int court) {
  const CourtLook look = LookOf(court);
  VectorSprite s;
  s.size = {100, 130};
  Frame(s, look);
  AppendMapped(s, FigureSprite(court), {0, 0, 100, 130});
  AddRoundedRect(s, {1, 1, 98, 128}, 10, Outline(kGoldDark, 2.5f));
  return s;
}

VectorSprite CourtDoubleHeaded(int court) {
  const CourtLook look = LookOf(court);
  VectorSprite s;
  s.size = {100, 130};
  AddRoundedRect(s, {1, 1, 98, 128}, 10, Gradient(Color::FromHex(0xfdf8ec), Color::FromHex(0xefe2c4)));
  AddRoundedRect(s, {5, 5, 90, 120}, 8, Fill(Shade(look.robe, 0.84f)));
  // The figure from its headgear (y 8) to the robe's hem (y 128) fills each half, a little wider
  // than drawn, the lower one turned about the card's centre as on a traditional court card.
  const float scale = 61.0f / 120.0f;
  const float wide = scale * 1.25f;
  const Rect upper{50 - 50 * wide, 4 - 8 * scale, 100 * wide, 130 * scale};
  const VectorSprite figure = FigureSprite(court);
  AppendMapped(s, figure, upper);
  AppendTurned(s, figure, {100 - upper.x - upper.width, 130 - upper.y - upper.height, upper.width, upper.height});
  AddRoundedRect(s, {8, 64, 84, 2}, 1, Fill(kGoldDark));
  AddRoundedRect(s, {1, 1, 98, 128}, 10, Outline(kGoldDark, 2.5f));
  return s;
}

VectorSprite CourtEmblem(int court) {
  const Color white = Color::White();
  VectorSprite s;
  s.size = {100, 130};
  AddRoundedRect(s, {2, 2, 96, 126}, 14, Fill(white.WithAlpha(0.10f)));
  AddRoundedRect(s, {6, 6, 88, 118}, 11, Outline(white.WithAlpha(0.55f), 1.6f));
  Figure(s, court, {true, LookOf(court)});
  return s;
}

}  // namespace storage::art
