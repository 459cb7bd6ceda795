/*
 * Solves a run of consecutive deals as one batch and writes a line for each result, then the
 * totals with the elapsed time. The range is first expanded into a list, which BatchSolver works
 * through, handing each result to a callback that prints it and counts its outcome.
 */
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "CliCommand.h"
#include "SolveOptionsParser.h"
#include "solver/BatchSolver.h"

namespace cli {
namespace {

int RunSolveRange(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> rest;
  solver::SolverOptions options;
  int threads = 1;
  if (!ParseSolveOptions(args, rest, options, threads, true, err)) return kBadArguments;
  int first = 0;
  int last = 0;
  if (rest.size() != 2 || !ParseInt(rest[0], first) || !ParseInt(rest[1], last) || last < first) {
    err << "usage: solve-range A B [--threads T] [--freecells K] [--max-states S] (A <= B)\n";
    return kBadArguments;
  }
  std::vector<int> deals;
  // The counter is wider than int because last may be 2147483647: an int would overflow on the
  // final increment and the loop could not end properly.
  for (long long n = first; n <= last; ++n) deals.push_back(static_cast<int>(n));

  long solved = 0;
  long unsolvable = 0;
  long gaveUp = 0;
  const auto started = std::chrono::steady_clock::now();
  // The callback changes out and the three counters without a lock, so it relies on SolveDeals
  // making its calls one at a time.
  solver::BatchSolver::SolveDeals(deals, options, threads, [&](std::size_t, int deal, const solver::SolveResult& r) {
    out << deal << " " << solver::OutcomeName(r.outcome);
    if (r.outcome == solver::Outcome::Solved) {
      out << " " << r.moves.size();
      ++solved;
    } else if (r.outcome == solver::Outcome::Unsolvable) {
      ++unsolvable;
    } else {
      ++gaveUp;
    }
    out << "\n";
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char secondsText[32];
  std::snprintf(secondsText, sizeof secondsText, "%.2f", seconds);
  out << "solved " << solved << ", unsolvable " << unsolvable << ", gave up " << gaveUp << ", seconds "
      << secondsText << "\n";
  // Unsolvable and abandoned deals still give 0; the printed lines tell them apart.
  return 0;
}

const CliCommandRegistrar kSolveRange({
    "solve-range",
    "solve-range A B [--threads T] [--freecells K] [--max-states S]",
    "solve deals A to B; one line per deal (N solved MOVES, N unsolvable, N gave-up), then the totals",
    RunSolveRange,
});

}  // namespace
}  // namespace cli
