#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control/GameRecord.h"

namespace control {

// The player's record on one deal (a numbered deal, or one day's challenge), from the history.
struct DealBests {
  int attempts = 0;
  int wins = 0;
  // Of the won games; none before the first win.
  std::optional<int> fewestMoves;
  std::optional<int> bestSeconds;
  std::optional<int> bestScore;

  // The games of games played on game's deal: the same day's challenge, or the same numbered deal.
  static DealBests Of(const std::vector<GameRecord>& games, const GameRecord& game);
  // Takes one more game of the deal into account.
  void Add(const GameRecord& game);
  // The line the result window shows: "Your best on deal 617: 98 moves in 4:12." (or "on the
  // daily challenge of 2027-01-04"); empty before a win.
  std::string Line(const GameRecord& game) const;
  // A best time as the line writes it: "4:12".
  static std::string Clock(int seconds);
};

// Which of a won game's figures beat every earlier win of its deal (all of them for a first win).
struct NewBests {
  bool moves = false;
  bool time = false;
  bool score = false;

  static NewBests Of(const DealBests& before, const GameRecord& won);
};

}  // namespace control
