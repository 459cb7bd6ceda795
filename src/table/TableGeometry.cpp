#include "table/TableGeometry.h"

namespace table {
namespace {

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

platform::Vec2 TableGeometry::HiddenDeckPosition(bool portrait) {
  return portrait ? platform::Vec2{0.0f, -1400.0f} : platform::Vec2{0.0f, -880.0f};
}

platform::Vec2 TableGeometry::OpenedDeckPosition(bool portrait) {
  return portrait ? platform::Vec2{200.0f, -1400.0f} : platform::Vec2{200.0f, -880.0f};
}

}  // namespace table
