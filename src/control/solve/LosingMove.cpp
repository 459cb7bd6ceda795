#include "control/solve/LosingMove.h"

namespace control {

std::string LosingMove::Report() const { return move.ToString() + " (move " + std::to_string(number) + ")"; }

}  // namespace control
