#pragma once

#include <vector>

#include "solver/Position.h"

namespace solver {

// Foundation moves that can never cost a solution: aces and twos, and any card whose two
// other-coloured cards of the rank below are already home (nothing could ever be put on it).
class AutoPlay {
 public:
  static bool IsSafe(const Position& p, int card);
  // Plays every safe card home until none is left; appends the moves to played when given.
  // Gives the number of cards played.
  static int Run(Position& p, int freeCells, std::vector<Move>* played = nullptr);
  // Run for a position that had nothing safe left before move: only a foundation that grew or
  // the card the move bared can start a chain, so most moves need no scan at all.
  static int AfterMove(Position& p, int freeCells, const Move& move, std::vector<Move>* played = nullptr);
  // The test AfterMove makes, asked of the position before the move: whether it can start a
  // chain (it takes a card home, or bares a safe one).
  static bool MayStartChain(const Position& before, const Move& move);
};

}  // namespace solver
