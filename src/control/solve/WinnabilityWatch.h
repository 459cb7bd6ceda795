#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "control/solve/TablePosition.h"
#include "control/solve/Winnability.h"
#include "control/solve/WinnabilityChecker.h"
#include "engine/ContractCommand.h"

namespace control {

// Follows the table for the controller: each new position it is shown goes to the checker, and
// the answer, once in, says whether that position is winnable and holds the winning line.
class WinnabilityWatch {
 public:
  explicit WinnabilityWatch(std::size_t maxStates = WinnabilityChecker::kInGameStates) : checker_(maxStates) {}

  // The table as it now stands; a position other than the last one starts a check of it.
  // byPlayerMove: the change since the last position was a move of the player (not an undo, a
  // restart or a new deal), so that a win lost by it can be told.
  void Observe(const TablePosition& now, bool byPlayerMove);
  // Collects a finished check; true when the state changed.
  bool Poll();
  // Forgets the position, so the next one is checked whatever it is (a new deal, a restart).
  void Forget();

  Winnability State() const { return state_; }
  // The winning line from the current position as engine steps, each naming the card moved and
  // the card or empty place it goes onto; empty unless the state is Winnable.
  std::vector<SolitaireEngine::ContractCommand> Steps() const;
  const std::vector<solver::Move>& Line() const { return line_; }
  const std::optional<TablePosition>& Current() const { return current_; }
  WinnabilityChecker& Checker() { return checker_; }

 private:
  WinnabilityChecker checker_;
  std::optional<TablePosition> current_;
  std::uint64_t ticket_ = 0;
  Winnability state_ = Winnability::Checking;
  // The state of the position before the current one, and whether a player's move left it.
  Winnability before_ = Winnability::Checking;
  bool byPlayerMove_ = false;
  std::vector<solver::Move> line_;
};

}  // namespace control
