#pragma once

#include <string>

#include "platform/scene/RoundedRect.h"

namespace platform {
class Image;
class Node;
}  // namespace platform

namespace table {

class SolitaireStageViewHelperClass;

// Builds the table's part of the game scene under a parent: the felt, the sixteen pile bases,
// the deck containers, the card template, the drag point and the warning prompt, and the table
// view with its movement manager, laid out for the world's orientation. The saved game
// (TableSaveData) is the assembly's to add, on the view's node, with its links.
class TableScene {
 public:
  // The felt on its own, for an assembly that puts a layer (the HUD) between it and the piles.
  // Siblings draw in order, so it must be built before that layer.
  static platform::Image& BuildFelt(platform::Node& parent);
  // The table over `felt`; without one, its own felt is built first.
  static SolitaireStageViewHelperClass& Build(platform::Node& parent, platform::Image* felt = nullptr);

  // The high-contrast table (plain dark felt), on which the pile bases are outlined in white.
  static constexpr const char* kHighContrastTable = "Table_HighContrast";
  // A pile base's outline on this table picture (either orientation's): white and heavier on
  // the high-contrast table, faint on the others.
  static platform::RoundedRect::Outline SlotOutline(const std::string& table);
};

}  // namespace table
