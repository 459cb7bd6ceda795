/*
 * Draws the buttons, icons and panels as vector shapes and registers them under names in the
 * world's sprites. Ensure adds the fixed set once per world, while Panel makes a background for
 * each size on request and returns its name. Shapes are painted in the order they are added, so a
 * later one covers an earlier one. Icons share a box of 100 by 100 units in which y grows
 * downwards.
 */
#include "ui/widgets/UiSprites.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/world/World.h"
#include "storage/art/Shapes.h"
#include "ui/widgets/UiStyle.h"

namespace ui {
namespace {

using platform::Color;
using platform::Rect;
using platform::Vec2;
using platform::VectorSprite;
namespace art = storage::art;

// The face shades from top to bottom; lip is the edge that shows beneath it.
struct SkinColors {
  std::uint32_t top;
  std::uint32_t bottom;
  std::uint32_t lip;
};
// The row number is the color given to ButtonSkin. A row too many does not compile, but a missing
// one would be filled with zeros, which is black.
constexpr SkinColors kSkins[UiSprites::kButtonSkins] = {
    {0x5AAEF8, 0x2B74D1, 0x1B4C8C},
    {0xFFD65E, 0xEFA51A, 0xA86F0C},
    {0x62D47E, 0x2C9C4B, 0x1B6A33},
};

VectorSprite ButtonPicture(const SkinColors& c) {
  const float w = style::kButtonWidth;
  const float h = style::kButtonHeight;
  VectorSprite s{{w, h}, {}};
  // The lip goes in first and reaches down to h, while the face stops at h - 12, so a strip of 12
  // units stays visible below.
  art::AddRoundedRect(s, {0, 10, w, h - 10}, 42, art::Fill(Color::FromHex(c.lip)));
  art::AddRoundedRect(s, {0, 0, w, h - 12}, 42, art::Gradient(Color::FromHex(c.top), Color::FromHex(c.bottom)));
  // A translucent shine over the upper part of the face, 18 units in from both sides.
  art::AddRoundedRect(s, {18, 8, w - 36, 40}, 20, art::Fill(Color::White().WithAlpha(0.22f)));
  return s;
}

// The empty box the icons start from.
VectorSprite Icon() { return VectorSprite{{100, 100}, {}}; }

VectorSprite PlayIcon() {
  auto s = Icon();
  art::AddPolygon(s, {{30, 18}, {84, 50}, {30, 82}}, art::Fill(Color::White()));
  return s;
}

// A counter-clockwise arrow whose head points down at its left end.
VectorSprite UndoIcon(bool mirrored = false) {
  auto s = Icon();
  // The arc's centre, with ro and ri as the band's outer and inner radius.
  const Vec2 c{54, 56};
  const float ro = 34.0f;
  const float ri = 21.0f;
  std::vector<Vec2> band;
  constexpr int kSteps = 24;
  const float pi = std::numbers::pi_v<float>;
  for (int i = 0; i <= kSteps; ++i) {
    // The angle starts at the left (pi) and sweeps 1.2 pi, or 216 degrees. As y grows downwards,
    // it passes over the top and ends 36 degrees below the right side.
    const float a = pi + pi * 1.2f * static_cast<float>(i) / kSteps;
    band.push_back({c.x + ro * std::cos(a), c.y + ro * std::sin(a)});
  }
  // The inner edge is walked backwards, so that the outline closes into a band and does not cross
  // itself.
  for (int i = kSteps; i >= 0; --i) {
    const float a = pi + pi * 1.2f * static_cast<float>(i) / kSteps;
    band.push_back({c.x + ri * std::cos(a), c.y + ri * std::sin(a)});
  }
  // The tip's x lies halfway between the two radii, at 26.5, so the head sits centred under the
  // band's left end. Its base runs from 8 to 45, wider than the band.
  std::vector<Vec2> head{{c.x - ro - 12, c.y - 2}, {c.x - ri + 12, c.y - 2}, {c.x - (ro + ri) / 2, c.y + 24}};
  // Redo's arrow is undo's seen in a mirror.
  if (mirrored) {
    // Band and head are mirrored together, or the head would stay at the left; its outer corner at
    // x 8 goes to 92.
    for (auto* shape : {&band, &head}) {
      for (Vec2& p : *shape) p.x = 100 - p.x;
    }
  }
  art::AddPolygon(s, band, art::Fill(Color::White()));
  art::AddPolygon(s, head, art::Fill(Color::White()));
  return s;
}

// A cog: eight teeth round a ring.
VectorSprite SettingsIcon() {
  auto s = Icon();
  const float pi = std::numbers::pi_v<float>;
  std::vector<Vec2> outline;
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth * 4; ++i) {
    const float a = 2 * pi * static_cast<float>(i) / (kTeeth * 4);
    // Each tooth takes four of the 32 points: two at radius 40 for its top and two at 30 for the
    // gap after it.
    const float r = (i % 4 < 2) ? 40.0f : 30.0f;
    outline.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
  }
  art::AddPolygon(s, outline, art::Fill(Color::White()));
  // The hub is painted in the felt's dark color and is not an opening, so whatever lies behind the
  // icon does not show through.
  art::AddEllipse(s, {50, 50}, {13, 13}, art::Fill(style::FeltDark()));
  return s;
}

// Three bars.
VectorSprite MenuIcon() {
  auto s = Icon();
  // Bars 13 high at steps of 22 leave gaps of 9.
  for (const float y : {22.0f, 44.0f, 66.0f}) art::AddRoundedRect(s, {16, y, 68, 13}, 6, art::Fill(Color::White()));
  return s;
}

VectorSprite HintIcon() {
  auto s = Icon();
  art::AddEllipse(s, {50, 40}, {27, 27}, art::Fill(Color::White()));
  // The neck starts at 56, inside the circle that reaches down to 67, so the two read as one bulb.
  // The base below starts at 80, which leaves a gap of 4.
  art::AddRoundedRect(s, {36, 56, 28, 20}, 5, art::Fill(Color::White()));
  art::AddRoundedRect(s, {39, 80, 22, 8}, 4, art::Fill(Color::White()));
  art::AddEllipse(s, {42, 34}, {8, 8}, art::Fill(style::Gold()));
  return s;
}

VectorSprite ManualIcon() {
  auto s = Icon();
  // The two pages mirror each other about x 50, with a gap of 6 for the spine; their inner edges
  // sit 6 lower than the outer ones.
  art::AddPolygon(s, {{10, 24}, {47, 30}, {47, 84}, {10, 78}}, art::Fill(Color::White()));
  art::AddPolygon(s, {{53, 30}, {90, 24}, {90, 78}, {53, 84}}, art::Fill(Color::White()));
  for (int i = 0; i < 3; ++i) {
    // Lines of text at y 42, 54 and 66, the same on both pages.
    const float y = 42.0f + 12.0f * static_cast<float>(i);
    art::AddRoundedRect(s, {18, y, 22, 4}, 2, art::Fill(style::FeltDark()));
    art::AddRoundedRect(s, {60, y, 22, 4}, 2, art::Fill(style::FeltDark()));
  }
  return s;
}

VectorSprite AutoIcon() {
  auto s = Icon();
  // One outline of seven points makes the bolt, with its lower tip at 38, 94.
  art::AddPolygon(s, {{58, 6}, {22, 56}, {46, 56}, {38, 94}, {78, 40}, {54, 40}, {66, 6}}, art::Fill(Color::White()));
  return s;
}

// A page of a wall calendar: two rings over a header band and a grid of days.
VectorSprite CalendarIcon() {
  auto s = Icon();
  art::AddRoundedRect(s, {12, 20, 76, 70}, 10, art::Fill(Color::White()));
  art::AddRoundedRect(s, {12, 20, 76, 18}, 8, art::Fill(style::Gold()));
  // The rings start 10 units above the sheet and end inside the gold band, where their white
  // stands out.
  for (const float x : {28.0f, 64.0f}) art::AddRoundedRect(s, {x, 10, 8, 20}, 4, art::Fill(Color::White()));
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      // The columns start at 20, 36, 52 and 68 and the rows at 46, 60 and 74, so the last day ends
      // at 80, 83, inside the sheet. Another row or column would need a smaller step.
      const Rect day{20.0f + 16.0f * static_cast<float>(col), 46.0f + 14.0f * static_cast<float>(row), 12, 9};
      art::AddRoundedRect(s, day, 2, art::Fill(style::FeltDark()));
    }
  }
  return s;
}

VectorSprite ChevronIcon() {
  auto s = Icon();
  // The upper edge dips to 52 and the lower one to 72, which makes the chevron 20 units thick at
  // its point.
  art::AddPolygon(s, {{12, 30}, {30, 30}, {50, 52}, {70, 30}, {88, 30}, {50, 72}}, art::Fill(Color::White()));
  return s;
}

// Two crossed bars.
VectorSprite CloseIcon() {
  auto s = Icon();
  // Moves each corner off the diagonal, half the bar to either side: the first bar starts between
  // 12, 28 and 28, 12, so it is about 23 units wide.
  const float d = 8.0f;
  art::AddPolygon(s, {{20 - d, 20 + d}, {20 + d, 20 - d}, {80 + d, 80 - d}, {80 - d, 80 + d}}, art::Fill(Color::White()));
  art::AddPolygon(s, {{80 - d, 20 - d}, {80 + d, 20 + d}, {20 + d, 80 + d}, {20 - d, 80 - d}}, art::Fill(Color::White()));
  return s;
}

// A globe: its outline, a meridian and three parallels.
VectorSprite GlobeIcon() {
  auto s = Icon();
  const auto line = art::Outline(Color::White(), 7);
  art::AddEllipse(s, {50, 50}, {40, 40}, line);
  // The meridian is as tall as the outline, so the two meet at the poles.
  art::AddEllipse(s, {50, 50}, {17, 40}, line);
  art::AddRoundedRect(s, {10, 47, 80, 6}, 3, art::Fill(Color::White()));
  // The outer parallels are shorter than the middle one because the circle is narrower there; from
  // 18 to 82 they stay inside the outline.
  art::AddRoundedRect(s, {18, 27, 64, 5}, 2, art::Fill(Color::White()));
  art::AddRoundedRect(s, {18, 68, 64, 5}, 2, art::Fill(Color::White()));
  return s;
}

VectorSprite CrownPicture() {
  auto s = Icon();
  const auto gold = art::Gradient(Color::FromHex(0xFFE27A), Color::FromHex(0xE3A010));
  art::AddPolygon(s, {{8, 78}, {8, 30}, {30, 54}, {50, 18}, {70, 54}, {92, 30}, {92, 78}}, gold);
  // The band starts 2 units below the crown's points, which leaves a thin gap between them.
  art::AddRoundedRect(s, {8, 80, 84, 12}, 4, art::Fill(Color::FromHex(0xC98A0C)));
  art::AddEllipse(s, {50, 58}, {7, 7}, art::Fill(Color::FromHex(0xE0453A)));
  art::AddEllipse(s, {26, 66}, {5, 5}, art::Fill(Color::FromHex(0x3A86E0)));
  art::AddEllipse(s, {74, 66}, {5, 5}, art::Fill(Color::FromHex(0x3A86E0)));
  return s;
}

VectorSprite TrophyPicture() {
  auto s = Icon();
  const auto gold = art::Gradient(Color::FromHex(0xFFE27A), Color::FromHex(0xE3A010));
  // The handles come before the cup, which then covers their inner halves and leaves only the
  // outer loops.
  art::AddEllipse(s, {22, 30}, {14, 14}, art::Outline(Color::FromHex(0xE3A010), 6));
  art::AddEllipse(s, {78, 30}, {14, 14}, art::Outline(Color::FromHex(0xE3A010), 6));
  art::AddPolygon(s, {{20, 10}, {80, 10}, {74, 44}, {58, 58}, {42, 58}, {26, 44}}, gold);
  // The stem starts 2 units inside the cup and ends at 74, where the foot begins, so no gap shows.
  art::AddRoundedRect(s, {44, 56, 12, 18}, 2, art::Fill(Color::FromHex(0xD29512)));
  art::AddRoundedRect(s, {28, 74, 44, 16}, 4, art::Fill(Color::FromHex(0x8A5A1C)));
  return s;
}

VectorSprite StarPicture() {
  auto s = Icon();
  art::AddPolygon(s, art::StarPoints({50, 52}, 48, 20, 5),
                  art::Gradient(Color::FromHex(0xFFE98A), Color::FromHex(0xF2A712)));
  return s;
}

}  // namespace

// Color 2 gives "ui.button.2". Ensure registers the skins under these same names, so both sides
// have to go through here.
std::string UiSprites::ButtonSkin(int color) { return "ui.button." + std::to_string(color); }

void UiSprites::Ensure(platform::World& world) {
  auto& sprites = world.Sprites();
  // The play icon stands for the whole set: once it is there, the rest is taken as registered. A
  // new picture belongs below this line with the others.
  if (sprites.Contains(kIconPlay)) return;
  for (int i = 0; i < kButtonSkins; ++i) sprites.Register(ButtonSkin(i), ButtonPicture(kSkins[i]));
  sprites.Register(kIconPlay, PlayIcon());
  sprites.Register(kIconUndo, UndoIcon());
  sprites.Register(kIconRedo, UndoIcon(true));
  sprites.Register(kIconHint, HintIcon());
  sprites.Register(kIconManual, ManualIcon());
  sprites.Register(kIconAuto, AutoIcon());
  sprites.Register(kIconCalendar, CalendarIcon());
  sprites.Register(kIconChevron, ChevronIcon());
  sprites.Register(kIconClose, CloseIcon());
  sprites.Register(kIconGlobe, GlobeIcon());
  sprites.Register(kIconSettings, SettingsIcon());
  sprites.Register(kIconMenu, MenuIcon());
  sprites.Register(kCrown, CrownPicture());
  sprites.Register(kTrophy, TrophyPicture());
  sprites.Register(kStar, StarPicture());
}

std::string UiSprites::Panel(platform::World& world, platform::Vec2 size, float headerHeight) {
  // A panel of 900 by 600 with a header of 120 is "ui.panel.900x600.120". Fractions are dropped,
  // so sizes that differ only in them share the picture made first.
  const std::string name = "ui.panel." + std::to_string(static_cast<int>(size.x)) + "x" +
                           std::to_string(static_cast<int>(size.y)) + "." +
                           std::to_string(static_cast<int>(headerHeight));
  if (world.Sprites().Contains(name)) return name;
  VectorSprite s{size, {}};
  const float r = style::kPanelRadius;
  art::AddRoundedRect(s, {0, 0, size.x, size.y}, r, art::Gradient(style::PanelTop(), style::PanelBottom()));
  // A header height of 0 gives a plain panel without band or gold line.
  if (headerHeight > 0.0f) {
    const auto band = art::Gradient(style::HeaderTop(), style::HeaderBottom());
    art::AddRoundedRect(s, {0, 0, size.x, headerHeight}, r, band);
    // Square off the band's lower corners with the part of the same gradient they cover.
    const float from = (headerHeight - r) / headerHeight;
    const Color top = style::HeaderTop();
    const Color bottom = style::HeaderBottom();
    // With a header of 120 and a radius of 40, from is 2/3, so mid is the band's color two thirds
    // of the way down. The strip below then runs from mid to bottom and blends into the band
    // without a seam. This holds for a header at least as tall as the radius.
    const Color mid{top.r + (bottom.r - top.r) * from, top.g + (bottom.g - top.g) * from,
                    top.b + (bottom.b - top.b) * from, 1.0f};
    // Radius 0 keeps the strip's corners square, so it fills the notches that the band's rounding
    // left at its lower edge.
    art::AddRoundedRect(s, {0, headerHeight - r, size.x, r}, 0, art::Gradient(mid, bottom));
    art::AddRoundedRect(s, {0, headerHeight - 6, size.x, 6}, 0, art::Fill(style::Gold()));
  }
  // The outline goes on last, or the header would cover it along the top.
  art::AddRoundedRect(s, {0, 0, size.x, size.y}, r, art::Outline(Color::FromHex(0xB9C4CE), 3));
  world.Sprites().Register(name, std::move(s));
  return name;
}

}  // namespace ui
