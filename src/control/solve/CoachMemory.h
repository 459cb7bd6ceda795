#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/solve/LosingMove.h"
#include "table/DataCardResume.h"

namespace control {

// What the coach knows of the game in play, kept with the saved game so that a resume keeps it:
// the move that lost the game, and the positions the check proved winnable, each by the number of
// saved moves that led to it (lowest first).
struct CoachMemory {
  std::optional<LosingMove> losingMove;
  std::vector<std::size_t> winnable;

  bool Empty() const { return !losingMove && winnable.empty(); }
  bool operator==(const CoachMemory&) const = default;

  // "game\nN\nthe first N saved moves\nSRC DST COUNT CARD K or -\nwinnable counts", N the
  // furthest move it speaks of; the empty text for an empty memory.
  std::string ToText(const std::string& game, const std::vector<table::DataCardResume>& moves) const;
  // The memory of a stored text when it belongs to this game and the saved moves begin with the
  // moves it speaks of; else (another game, other moves, a damaged text) an empty memory.
  static CoachMemory FromText(std::string_view text, const std::string& game,
                              const std::vector<table::DataCardResume>& moves);
};

}  // namespace control
