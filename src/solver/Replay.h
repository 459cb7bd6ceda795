#pragma once

#include <optional>
#include <vector>

#include "solver/Position.h"
#include "solver/StateStore.h"

namespace solver {

// Turns the search's card-based steps into the moves of the real table.
class Replay {
 public:
  // The move that plays step on p (first empty cell or column when the target is one), or
  // nothing when the step does not fit p.
  static std::optional<Move> Locate(const Position& p, int freeCells, Step step);
  // Locate, trying first the move that played the same step on a similar table: when its cards
  // are still where it took them from, nothing needs looking for.
  static std::optional<Move> Locate(const Position& p, int freeCells, Step step, const Move& hint);
  // Plays the automatic foundation moves, each step, and finally every card home; nothing when
  // a step does not fit or the game is not won at the end.
  static std::optional<std::vector<Move>> Build(const Position& start, int freeCells, const std::vector<Step>& steps);
  // The length Build would give, playing steps[from..] on p (the position before steps[from],
  // its safe foundation moves played) after already moves; SIZE_MAX when it fails or reaches limit.
  static std::size_t CountFrom(Position p, int freeCells, const std::vector<Step>& steps, std::size_t from,
                               std::size_t already, std::size_t limit);
  // True when every move is legal in turn and all 52 cards end home.
  static bool Verify(const Position& start, int freeCells, const std::vector<Move>& moves);
};

}  // namespace solver
