/*
 * Solves one deal and prints the winning moves to out, one per line. Usage errors and the two
 * failure outcomes go to err instead, so out carries nothing but moves. The static registrar puts
 * RunSolve into the shared command list, where the dispatcher finds it by name.
 */
#include <string>
#include <vector>

#include "CliCommand.h"
#include "SolveOptionsParser.h"
#include "solver/Solver.h"

namespace cli {
namespace {

// Both values must differ from kBadArguments, which is 2, so that a calling script can tell a
// failed solve from a usage error.
constexpr int kUnsolvable = 1;
constexpr int kGaveUp = 3;

int RunSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> rest;
  solver::SolverOptions options;
  int threads = 1;
  // Passing false makes --threads an unknown option here, so threads keeps its 1 and is not used
  // further.
  if (!ParseSolveOptions(args, rest, options, threads, false, err)) return kBadArguments;
  int deal = 0;
  if (rest.size() != 1 || !ParseInt(rest[0], deal)) {
    err << "usage: solve N [--freecells K] [--max-states S]\n";
    return kBadArguments;
  }
  solver::Solver solver;
  const auto result = solver.SolveDeal(deal, options);
  switch (result.outcome) {
    case solver::Outcome::Solved:
      for (const auto& move : result.moves) out << move.ToString() << "\n";
      return 0;
    case solver::Outcome::Unsolvable:
      err << "deal " << deal << " is unsolvable (" << result.states << " positions searched)\n";
      return kUnsolvable;
    case solver::Outcome::GaveUp:
      break;
  }
  err << "gave up on deal " << deal << " after " << result.states << " positions\n";
  return kGaveUp;
}

const CliCommandRegistrar kSolve({
    "solve",
    "solve N [--freecells K] [--max-states S]",
    "solve deal N; prints one move per line as SRC DST COUNT (exit 0 solved, 1 unsolvable, 3 gave up)",
    RunSolve,
});

}  // namespace
}  // namespace cli
