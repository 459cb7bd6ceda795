#include "storage/art/CourtArt.h"

#include "storage/art/Shapes.h"
#include "storage/art/SuitArt.h"

namespace storage::art {
namespace {

const Color kGold = Color::FromHex(0xd4a72c);
const Color kGoldDark = Color::FromHex(0x9c7412);
const Color kSkin = Color::FromHex(0xf3cfa9);
const Color kInk = Color::FromHex(0x2b2320);

struct CourtLook {
  Color robe;
  Color trim;
  Color hair;
};

CourtLook LookOf(int court) {
  switch (court) {
    case 0: return {Color::FromHex(0x2e7d5b), Color::FromHex(0xf2e6c8), Color::FromHex(0x7a4a24)};
    case 1: return {Color::FromHex(0x3d5bb5), Color::FromHex(0xf7f0e0), Color::FromHex(0xb9822f)};
    default: return {Color::FromHex(0xb3262e), Color::FromHex(0xf7f0e0), Color::FromHex(0xd9d4cc)};
  }
}

void Face(VectorSprite& s) {
  AddEllipse(s, {50, 64}, {15, 18}, Gradient(kSkin, Shade(kSkin, -0.08f)));
  AddEllipse(s, {44.5f, 62}, {1.8f, 2.3f}, Fill(kInk));
  AddEllipse(s, {55.5f, 62}, {1.8f, 2.3f}, Fill(kInk));
  AddEllipse(s, {41, 70}, {3.5f, 2.2f}, Fill(Color::FromHex(0xe89b8a, 0.55f)));
  AddEllipse(s, {59, 70}, {3.5f, 2.2f}, Fill(Color::FromHex(0xe89b8a, 0.55f)));
  AddPolygon(s, {{46, 73}, {54, 73}, {50, 76}}, Fill(Color::FromHex(0xb5534a)));
}

void Robe(VectorSprite& s, const CourtLook& look) {
  AddPolygon(s, {{10, 128}, {16, 100}, {30, 88}, {42, 84}, {58, 84}, {70, 88}, {84, 100}, {90, 128}},
             Gradient(Shade(look.robe, 0.15f), Shade(look.robe, -0.25f)));
  // Collar and the trim down the front.
  AddPolygon(s, {{36, 86}, {50, 104}, {64, 86}, {58, 84}, {50, 94}, {42, 84}}, Fill(look.trim));
  AddPolygon(s, {{47, 104}, {53, 104}, {55, 128}, {45, 128}}, Fill(kGold));
  AddEllipse(s, {50, 112}, {3, 3}, Fill(look.trim));
}

void Crown(VectorSprite& s, float top, float height, float halfWidth, int points) {
  std::vector<Vec2> pts{{50 - halfWidth, top + height}};
  for (int k = 0; k <= points * 2; ++k) {
    const float x = 50 - halfWidth + (2 * halfWidth) * static_cast<float>(k) / static_cast<float>(points * 2);
    pts.push_back({x, k % 2 == 0 ? top : top + height * 0.55f});
  }
  pts.push_back({50 + halfWidth, top + height});
  AddPolygon(s, pts, Gradient(Shade(kGold, 0.3f), kGoldDark));
  AddRoundedRect(s, {50 - halfWidth, top + height - 4, 2 * halfWidth, 5}, 1.5f, Fill(kGoldDark));
}

}  // namespace

VectorSprite CourtPortrait(int court) {
  const CourtLook look = LookOf(court);
  VectorSprite s;
  s.size = {100, 130};
  AddRoundedRect(s, {1, 1, 98, 128}, 10, Gradient(Color::FromHex(0xfdf8ec), Color::FromHex(0xefe2c4)));
  AddEllipse(s, {50, 58}, {40, 40}, Fill(Shade(look.robe, 0.82f)));
  if (court == 1) {  // the queen's long hair falls behind her shoulders
    AddEllipse(s, {50, 70}, {22, 28}, Fill(look.hair));
  }
  Robe(s, look);
  if (court == 2) {  // the king's beard
    AddPolygon(s, {{35, 66}, {65, 66}, {62, 84}, {50, 94}, {38, 84}}, Fill(look.hair));
  }
  Face(s);
  switch (court) {
    case 0:  // a cap with a feather
      AddPolygon(s, {{32, 54}, {34, 42}, {50, 36}, {68, 42}, {70, 54}, {60, 48}, {40, 48}}, Fill(look.robe));
      AddPolygon(s, {{62, 42}, {84, 16}, {80, 30}, {68, 46}}, Fill(Color::FromHex(0xc0392b)));
      AddRoundedRect(s, {33, 50, 36, 5}, 2, Fill(kGold));
      break;
    case 1:
      AddPolygon(s, {{36, 50}, {64, 50}, {60, 44}, {50, 47}, {40, 44}}, Fill(look.hair));
      Crown(s, 30, 16, 14, 3);
      AddEllipse(s, {50, 34}, {2.5f, 2.5f}, Fill(Color::FromHex(0x5fa8e8)));
      break;
    default:
      AddPolygon(s, {{38, 75}, {62, 75}, {58, 79}, {42, 79}}, Fill(Shade(look.hair, -0.2f)));  // moustache
      Crown(s, 22, 26, 18, 2);
      AddEllipse(s, {50, 40}, {3, 3}, Fill(Color::FromHex(0xd0263a)));
      AddEllipse(s, {39, 41}, {2, 2}, Fill(Color::FromHex(0x3a7bd5)));
      AddEllipse(s, {61, 41}, {2, 2}, Fill(Color::FromHex(0x3a7bd5)));
      break;
  }
  AddRoundedRect(s, {1, 1, 98, 128}, 10, Outline(kGoldDark, 2.5f));
  return s;
}

VectorSprite CourtEmblem(int court) {
  const Color white = Color::White();
  VectorSprite s;
  s.size = {100, 130};
  AddRoundedRect(s, {2, 2, 96, 126}, 14, Fill(white.WithAlpha(0.10f)));
  AddRoundedRect(s, {6, 6, 88, 118}, 11, Outline(white.WithAlpha(0.55f), 1.6f));
  // Shoulders and head as one bust silhouette.
  AddPolygon(s, {{16, 120}, {22, 98}, {36, 88}, {64, 88}, {78, 98}, {84, 120}}, Fill(white));
  AddEllipse(s, {50, 70}, {15, 17}, Fill(white));
  AddPolygon(s, {{44, 88}, {50, 100}, {56, 88}}, Fill(white.WithAlpha(0.35f)));
  switch (court) {
    case 0:
      AddPolygon(s, {{33, 60}, {36, 48}, {50, 43}, {66, 48}, {68, 60}}, Fill(white));
      AddPolygon(s, {{62, 48}, {82, 22}, {79, 36}, {68, 52}}, Fill(white.WithAlpha(0.6f)));
      break;
    case 1: {
      std::vector<Vec2> tiara{{34, 56}, {38, 42}, {44, 50}, {50, 36}, {56, 50}, {62, 42}, {66, 56}};
      AddPolygon(s, tiara, Fill(white));
      AddEllipse(s, {50, 36}, {3, 3}, Fill(white));
      break;
    }
    default: {
      std::vector<Vec2> crown{{30, 58}, {30, 36}, {40, 48}, {50, 28}, {60, 48}, {70, 36}, {70, 58}};
      AddPolygon(s, crown, Fill(white));
      for (float x : {30.0f, 50.0f, 70.0f}) AddEllipse(s, {x, x == 50.0f ? 28.0f : 36.0f}, {3.2f, 3.2f}, Fill(white));
      break;
    }
  }
  return s;
}

}  // namespace storage::art
