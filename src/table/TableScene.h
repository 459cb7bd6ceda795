#pragma once

namespace platform {
class Node;
}

namespace table {

class SolitaireStageViewHelperClass;

// Builds the table's part of the game scene under a parent: background, the sixteen pile bases,
// the deck containers, the card template, the drag point and the warning prompt, and the table
// view with its movement manager, laid out for the world's orientation. The saved game
// (TableSaveData) is the assembly's to add, on the view's node, with its links.
class TableScene {
 public:
  static SolitaireStageViewHelperClass& Build(platform::Node& parent);
};

}  // namespace table
