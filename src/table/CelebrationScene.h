#pragma once

namespace platform {
class Node;
}

namespace table {

class SolitaireStageViewHelperClass;

// Builds the win celebration's part of the table scene under the table's node, over the piles:
// the salute emitter the card views burst into, the dance area with its 52 dance cards, and the
// waterfall with its spawn points and border sparkles. Links them to the view.
class CelebrationScene {
 public:
  static constexpr int kSpawnPointsPerSide = 13;
  static constexpr int kSaluteCapacity = 160;
  static constexpr int kSparkleCapacity = 120;

  static void Build(platform::Node& table, SolitaireStageViewHelperClass& view);
};

}  // namespace table
