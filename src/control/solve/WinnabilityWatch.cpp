#include "control/solve/WinnabilityWatch.h"

namespace control {

void WinnabilityWatch::Observe(const TablePosition& now, bool byPlayerMove) {
  // The free cells in play count too: they are shown only once the deal has landed.
  if (current_ && current_->Position() == now.Position() && current_->FreeCells() == now.FreeCells()) return;
  // Moves made while a check ran count with the last settled answer: any of them may have lost it.
  const bool settled = state_ != Winnability::Checking;
  if (settled) before_ = state_;
  byPlayerMove_ = (settled || byPlayerMove_) && byPlayerMove;
  current_ = now;
  line_.clear();
  state_ = Winnability::Checking;
  ticket_ = checker_.Check(now.Position(), now.FreeCells());
}

bool WinnabilityWatch::Poll() {
  auto answer = checker_.Take();
  if (!answer || answer->ticket != ticket_) return false;
  switch (answer->outcome) {
    case solver::Outcome::Solved:
      state_ = Winnability::Winnable;
      line_ = std::move(answer->line);
      break;
    case solver::Outcome::Unsolvable:
      state_ = byPlayerMove_ && before_ == Winnability::Winnable ? Winnability::LostByMove : Winnability::Lost;
      break;
    case solver::Outcome::GaveUp:
      state_ = Winnability::Unknown;
      break;
  }
  return true;
}

void WinnabilityWatch::Forget() {
  checker_.Cancel();
  current_.reset();
  line_.clear();
  state_ = Winnability::Checking;
  before_ = Winnability::Checking;
  byPlayerMove_ = false;
}

std::vector<SolitaireEngine::ContractCommand> WinnabilityWatch::Steps() const {
  std::vector<SolitaireEngine::ContractCommand> steps;
  if (state_ != Winnability::Winnable || !current_) return steps;
  TablePosition p = *current_;
  for (const solver::Move& move : line_) {
    auto step = p.Play(move);
    // The solver replays its lines before giving them out, so this only fails on a broken line.
    if (!step) return {};
    steps.push_back(*step);
  }
  return steps;
}

}  // namespace control
