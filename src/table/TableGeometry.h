#pragma once

#include "platform/scene/Geometry.h"

namespace table {

// Where everything of the table sits, in canvas units (origin at the canvas centre, y up).
//
// Portrait canvas 1440 x 2560: a HUD bar of 120 at the top, then the row of free cells and
// foundations, then the eight columns; the bottom 220 are the button panel. The card is
// 134 x 188 so that a column of 19 cards 100 apart ends 8 units above the panel.
// Landscape canvas 2560 x 1440: the columns in the middle, the free cells and foundations in two
// stacks of four at the sides; the slots are scaled up by sizeCardLandSpace / card width.
struct TableGeometry {
  static constexpr float kCardWidth = 134.0f;
  static constexpr float kCardHeight = 188.0f;
  static constexpr float kCornerRadius = 12.0f;

  // Reference rectangles of the card scale.
  static constexpr platform::Vec2 kSizeCardPortrait{134.0f, 188.0f};
  static constexpr platform::Vec2 kSizeCardLandSpace{154.0f, 216.0f};

  // Child offsets of a tableau slot: any face-down y of -18 or less stands cards 100 apart.
  static constexpr platform::Vec2 kTableauChildOffset{0.0f, -40.0f};
  static constexpr platform::Vec2 kTableauChildOffsetOpened{0.0f, -100.0f};
  static constexpr float kFullSpacing = -100.0f;
  static constexpr float kCompressedSpacing = -30.0f;
  static constexpr platform::Vec2 kDeckFanOffset{50.0f, 0.0f};

  static constexpr float kPortraitHudBar = 120.0f;
  static constexpr float kPortraitButtonPanel = 220.0f;
  static constexpr float kPortraitColumnPitch = 176.0f;
  static constexpr float kPortraitTopRowY = 1054.0f;
  static constexpr float kPortraitTableauY = 842.0f;

  static constexpr float kLandscapeColumnPitch = 200.0f;
  static constexpr float kLandscapeTableauY = 492.0f;
  static constexpr float kLandscapeSideX = 1000.0f;
  static constexpr float kLandscapeStackTopY = 492.0f;
  static constexpr float kLandscapeStackPitch = 230.0f;

  // Tableau column 0..7, left to right.
  static platform::Vec2 TableauPosition(int column, bool portrait);
  // Foundation and free-cell slot 0..3. Right-handed play keeps the free cells on the right,
  // where the thumb is; left-handed play mirrors the two groups.
  static platform::Vec2 FoundationPosition(int index, bool portrait, bool leftHanded);
  static platform::Vec2 FreeCellPosition(int index, bool portrait, bool leftHanded);
  // The two deck containers sit below the bottom edge: the first deal flies in from there.
  static platform::Vec2 HiddenDeckPosition(bool portrait);
  static platform::Vec2 OpenedDeckPosition(bool portrait);
};

}  // namespace table
