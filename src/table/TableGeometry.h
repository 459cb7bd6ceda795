#pragma once

#include "platform/scene/Geometry.h"

namespace table {

// Where everything of the table sits, in canvas units (origin at the canvas centre, y up).
//
// Portrait canvas 1440 x 2560: a HUD bar of 120 at the top, then the row of free cells and
// foundations, then the eight columns; the bottom 220 are the button panel. The card is
// 134 x 188 so that a column of 19 cards 100 apart ends 8 units above the panel.
// Landscape canvas 2560 x 1440 or larger: a HUD bar of 110 at the top and the button strip (190)
// at the right edge; the columns in the middle, the free cells and foundations in two stacks of
// four at the sides. The positions below are the reference block of these piles, the slots
// scaled by sizeCardLandSpace / card width (a card 164 units wide); Frame zooms and moves the
// block into the room the canvas leaves beside the strip and under the bar, as large as that
// room allows: a card 195 units wide, 146 pixels in a 1920 x 1080 window. The canvas is too short
// for long columns at full spacing, so the table closes them up to the room left below.
struct TableGeometry {
  static constexpr float kCardWidth = 134.0f;
  static constexpr float kCardHeight = 188.0f;
  static constexpr float kCornerRadius = 12.0f;

  // Reference rectangles of the card scale.
  static constexpr platform::Vec2 kSizeCardPortrait{134.0f, 188.0f};
  static constexpr platform::Vec2 kSizeCardLandSpace{164.0f, 230.0f};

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

  static constexpr float kLandscapeColumnPitch = 186.0f;
  static constexpr float kLandscapeTableauY = 480.0f;
  static constexpr float kLandscapeSideX = 880.0f;
  static constexpr float kLandscapeStackTopY = 480.0f;
  static constexpr float kLandscapeStackPitch = 250.0f;
  // Felt kept clear below the longest landscape column.
  static constexpr float kLandscapeBottomMargin = 12.0f;
  static constexpr float kLandscapeHudBar = 110.0f;
  static constexpr float kLandscapeButtonStrip = 190.0f;
  // The recess the HUD draws around each side stack reaches this far past its cards.
  static constexpr platform::Vec2 kStackFramePad{14.0f, 10.0f};

  // Where the piles stand in a canvas: a canvas point is shift + zoom * the reference point.
  struct PileFrame {
    float zoom = 1.0f;
    platform::Vec2 shift{};
    // The deck containers' height in reference units: a card's height below the bottom edge.
    float deckY = 0.0f;
    bool operator==(const PileFrame&) const = default;
  };
  // The frame of the piles in a canvas of this size and orientation. Portrait keeps the reference
  // layout; landscape fits the block to the room beside the strip and under the bar.
  static PileFrame Frame(bool portrait, platform::Vec2 canvas);

  // Tableau column 0..7, left to right.
  static platform::Vec2 TableauPosition(int column, bool portrait);
  // Foundation and free-cell slot 0..3. Right-handed play keeps the free cells on the right,
  // where the thumb is; left-handed play mirrors the two groups.
  static platform::Vec2 FoundationPosition(int index, bool portrait, bool leftHanded);
  static platform::Vec2 FreeCellPosition(int index, bool portrait, bool leftHanded);
  // The free-cell slots shown when the game has `count` (1 to 4) of them, first to last index:
  // right-handed portrait keeps those at the right edge, every other layout those from slot 0.
  struct SlotRange {
    int first = 0;
    int last = 3;
  };
  static SlotRange ShownFreeCells(int count, bool portrait, bool leftHanded);
  // The two deck containers sit below the bottom edge: the first deal flies in from there.
  static platform::Vec2 HiddenDeckPosition(const PileFrame& frame);
  static platform::Vec2 OpenedDeckPosition(const PileFrame& frame);
};

}  // namespace table
