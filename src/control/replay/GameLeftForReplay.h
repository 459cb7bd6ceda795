#pragma once

#include <optional>

namespace control {

// What the game in progress held in memory alone when a replay took the table over, for its deal
// again: the store has its moves and lists, and its clock and score as of its last move.
struct GameLeftForReplay {
  int hints = 0;
  // The clock and the score's penalty of a game that had begun and not ended.
  struct Counters {
    int seconds = 0;
    int scorePenalty = 0;
  };
  std::optional<Counters> counters;
};

}  // namespace control
