/*
 * Draws the calendar's pictures from plain shapes and registers each under a fixed name with the
 * world's sprites. Each builder fills a fresh vector sprite from back to front, so a shape added
 * later covers the earlier ones. The day tiles and the selection ring take their size from the
 * shared cell size and corner radius, while the icons have canvases of their own. Ensure ties them
 * together and has to run before a picture is looked up by name.
 */
#include "ui/calendar/CalendarSprites.h"

#include "platform/scene/Sprite.h"
#include "platform/world/World.h"
#include "storage/art/Shapes.h"
#include "ui/widgets/UiStyle.h"

namespace ui {
namespace {

using platform::Color;
using platform::VectorSprite;
namespace art = storage::art;

constexpr float kW = CalendarSprites::kCellSize.x;
constexpr float kH = CalendarSprites::kCellSize.y;
constexpr float kRadius = 30.0f;

// A playable or future day: a white tile on a soft lip.
VectorSprite BoardCurrent() {
  VectorSprite s{{kW, kH}, {}};
  // The lip spans y 8 to 150 and the face over it y 2 to 142, so 8 units of lip stay visible at
  // the bottom.
  art::AddRoundedRect(s, {4, 8, kW - 8, kH - 8}, kRadius, art::Fill(Color::FromHex(0xC9D3DC)));
  art::AddRoundedRect(s, {4, 2, kW - 8, kH - 10}, kRadius, art::Gradient(Color::White(), Color::FromHex(0xF1F4F7)));
  art::AddRoundedRect(s, {4, 2, kW - 8, kH - 10}, kRadius, art::Outline(Color::FromHex(0xD5DDE5), 2));
  return s;
}

// A completed day: a green felt tile with a gold crown and a check badge.
VectorSprite BoardComplete() {
  VectorSprite s{{kW, kH}, {}};
  art::AddRoundedRect(s, {4, 8, kW - 8, kH - 8}, kRadius, art::Fill(Color::FromHex(0x0F3D29)));
  art::AddRoundedRect(s, {4, 2, kW - 8, kH - 10}, kRadius, art::Gradient(style::HeaderTop(), style::HeaderBottom()));
  // The radius of 13 is half the strip's height of 26, which gives it fully round ends.
  art::AddRoundedRect(s, {14, 10, kW - 28, 26}, 13, art::Fill(Color::White().WithAlpha(0.12f)));
  const auto gold = art::Gradient(Color::FromHex(0xFFE27A), Color::FromHex(0xE3A010));
  const float cx = kW / 2;
  // With a width of 160, cx is 80 and the crown runs from x 34 to 126. Its middle point is the
  // highest, at y 36 against 50 for the outer ones.
  art::AddPolygon(s, {{cx - 46, 104}, {cx - 46, 50}, {cx - 22, 76}, {cx, 36}, {cx + 22, 76}, {cx + 46, 50}, {cx + 46, 104}},
                  gold);
  art::AddRoundedRect(s, {cx - 46, 106, 92, 12}, 4, art::Fill(Color::FromHex(0xC98A0C)));
  art::AddEllipse(s, {cx, 82}, {7, 7}, art::Fill(Color::FromHex(0xE0453A)));
  return s;
}

// The selection ring drawn over the cell.
VectorSprite Halo() {
  // The ring is 24 larger than the cell each way, 184 by 174, so when centred it stands 12 outside
  // every edge. Its corner radii grow by the same offsets as its edges, which keeps the curves
  // parallel to the tile's.
  const float w = kW + 24;
  const float h = kH + 24;
  VectorSprite s{{w, h}, {}};
  art::AddRoundedRect(s, {0, 0, w, h}, kRadius + 12, art::Outline(style::Gold().WithAlpha(0.35f), 12));
  art::AddRoundedRect(s, {6, 6, w - 12, h - 12}, kRadius + 6, art::Outline(style::Gold(), 8));
  return s;
}

VectorSprite Arrow(bool next) {
  VectorSprite s{{120, 120}, {}};
  art::AddEllipse(s, {60, 64}, {58, 56}, art::Fill(Color::FromHex(0x134A32)));
  art::AddEllipse(s, {60, 58}, {58, 56}, art::Gradient(style::HeaderTop(), style::HeaderBottom()));
  if (next) {
    // The two arrowheads mirror each other about x = 60: a point at x here is at 120 - x in the
    // other, as 48 and 72. Change them together.
    art::AddPolygon(s, {{48, 28}, {82, 58}, {48, 88}, {38, 78}, {60, 58}, {38, 38}}, art::Fill(Color::White()));
  } else {
    art::AddPolygon(s, {{72, 28}, {38, 58}, {72, 88}, {82, 78}, {60, 58}, {82, 38}}, art::Fill(Color::White()));
  }
  return s;
}

VectorSprite Pencil() {
  VectorSprite s{{100, 100}, {}};
  art::AddPolygon(s, {{22, 66}, {66, 22}, {80, 36}, {36, 80}}, art::Fill(Color::White()));
  art::AddPolygon(s, {{22, 66}, {36, 80}, {14, 88}}, art::Fill(Color::White()));
  art::AddPolygon(s, {{70, 18}, {76, 12}, {90, 26}, {84, 32}}, art::Fill(Color::White()));
  return s;
}

VectorSprite CalendarIcon() {
  VectorSprite s{{100, 100}, {}};
  art::AddRoundedRect(s, {10, 18, 80, 72}, 12, art::Fill(style::Felt()));
  art::AddRoundedRect(s, {10, 18, 80, 20}, 8, art::Fill(style::FeltDark()));
  art::AddRoundedRect(s, {26, 8, 10, 20}, 5, art::Fill(style::InkSoft()));
  art::AddRoundedRect(s, {64, 8, 10, 20}, 5, art::Fill(style::InkSoft()));
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Columns start at x 20, 42 and 64 and rows at y 46 and 66, leaving gaps of 6 both ways.
      art::AddRoundedRect(s, {20.0f + 22.0f * static_cast<float>(c), 46.0f + 20.0f * static_cast<float>(r), 16, 14}, 3,
                          art::Fill(Color::White()));
    }
  }
  return s;
}

}  // namespace

void CalendarSprites::Ensure(platform::World& world) {
  auto& sprites = world.Sprites();
  // The first name stands for the whole set, since all the pictures are registered together; later
  // calls for the same world stop here.
  if (sprites.Contains(kBoardCurrent)) return;
  sprites.Register(kBoardCurrent, BoardCurrent());
  sprites.Register(kBoardComplete, BoardComplete());
  sprites.Register(kHalo, Halo());
  sprites.Register(kArrowPrev, Arrow(false));
  sprites.Register(kArrowNext, Arrow(true));
  sprites.Register(kPencil, Pencil());
  sprites.Register(kCalendarIcon, CalendarIcon());
}

}  // namespace ui
