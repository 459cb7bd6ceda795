#pragma once

#include <array>
#include <optional>

#include "engine/ContractCommand.h"
#include "engine/ITableView.h"
#include "solver/Move.h"
#include "solver/Position.h"

namespace control {

// The live table in the solver's form, with the holder ids it came from, so that a solver move
// can be told back to the engine as the ids of the card and the place it goes onto. Free cells
// in play become the solver's cells in slot order.
class TablePosition {
 public:
  // Nothing while the table does not hold all 52 cards in places the rules allow (the deal is
  // still being dealt, or a pile is broken).
  static std::optional<TablePosition> Read(const SolitaireEngine::ITableView& table);

  // A position that is not on the table, with the ids of the table's piles (its free cells in
  // play in slot order): moves played from it name cards and places as the table's moves would.
  // Nothing when the table lacks a pile or has fewer cells in play than freeCells.
  static std::optional<TablePosition> OnPilesOf(const SolitaireEngine::ITableView& table,
                                                const solver::Position& position, int freeCells);

  const solver::Position& Position() const { return position_; }
  int FreeCells() const { return freeCells_; }

  // The engine step for move (the card moved, with what lies on it, and the card or empty
  // place it goes onto), after which this position stands as the table will. Nothing, and no
  // change, when the move does not fit.
  std::optional<SolitaireEngine::ContractCommand> Play(const solver::Move& move);
  // The legal move that takes card id (with what lies on it) onto dest, a card or an empty
  // place; a foundation may be named by its slot or its top card. Nothing when none does.
  std::optional<solver::Move> MoveOf(int id, int dest) const;
  // The id of what the cards move takes lie on before it: the card under them, or their pile.
  int Beneath(const solver::Move& move) const;

 private:
  solver::Position position_;
  int freeCells_ = 0;
  std::array<int, solver::Position::kColumns> columnIds_{};
  std::array<int, solver::Position::kCells> cellIds_{};
  std::array<int, solver::kSuits> foundationIds_{};
};

}  // namespace control
