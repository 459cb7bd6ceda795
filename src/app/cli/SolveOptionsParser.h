#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "solver/Solver.h"

namespace cli {

// Reads --freecells K, --max-states S and (when allowed) --threads T; the other words go to
// rest in order. False, with a message on err, for an unknown option or a bad value.
bool ParseSolveOptions(const std::vector<std::string>& args, std::vector<std::string>& rest,
                       solver::SolverOptions& options, int& threads, bool allowThreads, std::ostream& err);

}  // namespace cli
