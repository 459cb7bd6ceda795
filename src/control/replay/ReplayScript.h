#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "control/GameRecord.h"
#include "solver/Move.h"
#include "table/DataCardResume.h"

namespace control {

// A game to play again on the table: its deal from the start, and its moves, either as the table
// records a player's moves (a game of the history) or in the solver's form (a game read as text).
struct ReplayScript {
  // The numbered deal, or the deck of a daily challenge.
  int deal = 0;
  // The daily challenge's day as YYYY-MM-DD, which names the deal on the table; empty: numbered.
  std::string daily;
  // As the table records moves; when empty, moves are played instead.
  std::vector<table::DataCardResume> recorded;
  std::vector<solver::Move> moves;

  std::size_t Steps() const { return recorded.empty() ? moves.size() : recorded.size(); }

  // The script of a game of the history: its deal and its kept move list. A list damaged part way
  // plays up to its first unreadable record.
  static ReplayScript Of(const GameRecord& game);
};

}  // namespace control
