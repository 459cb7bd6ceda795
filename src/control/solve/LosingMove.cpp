/*
 * Tests a losing move's fields and words it; a default-made one fails, its card being 0.
 */
#include "control/solve/LosingMove.h"

namespace control {

bool LosingMove::IsSound() const {
  return move.from != move.to && move.from.kind != solver::PlaceKind::Foundation && card >= 1 && card <= 52 && number >= 1;
}

std::string LosingMove::Report() const { return move.ToString() + " (move " + std::to_string(number) + ")"; }

}  // namespace control
