#include "table/TableGeometry.h"

#include <algorithm>

namespace table {
namespace {

// Felt left between the block and the window's side edges.
constexpr float kLandscapeSideMargin = 24.0f;
// Felt left between the block's top and the HUD bar.
constexpr float kLandscapeTopGap = 5.0f;
// The block grows no further than a 16:9 window's width allows: a wider window keeps the rest of
// its height for long columns.
constexpr float kLandscapeMaxZoom = 1.2f;

float ColumnX(int column, float pitch) { return (static_cast<float>(column) - 3.5f) * pitch; }

// Slot i of a group of four in the top row (portrait) or in a side stack (landscape).
platform::Vec2 GroupPosition(int index, bool portrait, bool onRight) {
  if (portrait) {
    const int column = onRight ? 4 + index : index;
    return {ColumnX(column, TableGeometry::kPortraitColumnPitch), TableGeometry::kPortraitTopRowY};
  }
  const float x = onRight ? TableGeometry::kLandscapeSideX : -TableGeometry::kLandscapeSideX;
  return {x, TableGeometry::kLandscapeStackTopY - static_cast<float>(index) * TableGeometry::kLandscapeStackPitch};
}

}  // namespace

platform::Vec2 TableGeometry::TableauPosition(int column, bool portrait) {
  if (portrait) return {ColumnX(column, kPortraitColumnPitch), kPortraitTableauY};
  return {ColumnX(column, kLandscapeColumnPitch), kLandscapeTableauY};
}

platform::Vec2 TableGeometry::FoundationPosition(int index, bool portrait, bool leftHanded) {
  return GroupPosition(index, portrait, leftHanded);
}

platform::Vec2 TableGeometry::FreeCellPosition(int index, bool portrait, bool leftHanded) {
  return GroupPosition(index, portrait, !leftHanded);
}

TableGeometry::SlotRange TableGeometry::ShownFreeCells(int count, bool portrait, bool leftHanded) {
  const int shown = std::clamp(count, 1, 4);
  if (portrait && !leftHanded) return {4 - shown, 3};
  return {0, shown - 1};
}

TableGeometry::PileFrame TableGeometry::Frame(bool portrait, platform::Vec2 canvas) {
  PileFrame frame;
  if (portrait) {
    // Low enough that a card there shows no edge, in a canvas taller than the reference too.
    frame.deckY = std::min(-1400.0f, -canvas.y / 2 - 120.0f);
    return frame;
  }
  // The block of piles in reference units: the side stacks with their recesses, from the top of
  // the first stacked slot to the bottom of the fourth.
  const platform::Vec2 card = kSizeCardLandSpace;
  const float halfWidth = kLandscapeSideX + card.x / 2 + kStackFramePad.x;
  const float top = kLandscapeStackTopY + card.y / 2 + kStackFramePad.y;
  const float bottom = kLandscapeStackTopY - 3 * kLandscapeStackPitch - card.y / 2 - kStackFramePad.y;
  // The canvas as the landscape layouts take it: never narrower or shorter than the reference,
  // never taller than 4:3 (a transient canvas between two orientations stays sane).
  const float width = std::max(canvas.x, 2560.0f);
  const float height = std::clamp(canvas.y, 1440.0f, 1920.0f);
  const float left = -width / 2 + kLandscapeSideMargin;
  const float right = width / 2 - kLandscapeButtonStrip - kLandscapeSideMargin;
  const float roomTop = height / 2 - kLandscapeHudBar - kLandscapeTopGap;
  const float roomBottom = -height / 2 + kLandscapeBottomMargin;
  frame.zoom = std::min({(right - left) / (2 * halfWidth), (roomTop - roomBottom) / (top - bottom), kLandscapeMaxZoom});
  frame.shift = {(left + right) / 2, roomTop - frame.zoom * top};
  frame.deckY = (-std::max(canvas.y, height) / 2 - frame.zoom * card.y - frame.shift.y) / frame.zoom;
  return frame;
}

platform::Vec2 TableGeometry::HiddenDeckPosition(const PileFrame& frame) { return {0.0f, frame.deckY}; }

platform::Vec2 TableGeometry::OpenedDeckPosition(const PileFrame& frame) { return {200.0f, frame.deckY}; }

}  // namespace table
