/*
 * Registers the export command, which turns a deal number into its starting position and prints it
 * as text, with the free-cell count taken from the shared solve options.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "CliCommand.h"
#include "SolveOptionsParser.h"
#include "solver/PositionText.h"

namespace cli {
namespace {

int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> rest;
  solver::SolverOptions options;
  int threads = 1;
  if (!ParseSolveOptions(args, rest, options, threads, false, err)) return kBadArguments;
  int deal = 0;
  // Searched in args rather than rest, so --max-states is refused here even when the option parser
  // has accepted it.
  const bool onlyCells = std::find(args.begin(), args.end(), "--max-states") == args.end();
  // The size test comes first, so rest[0] is read only when it exists.
  if (!onlyCells || rest.size() != 1 || !ParseInt(rest[0], deal)) {
    err << "usage: export N [--freecells K]\n";
    return kBadArguments;
  }
  out << solver::WritePosition(solver::Position::FromDealNumber(deal), options.freeCells);
  return 0;
}

const CliCommandRegistrar kExport({
    "export",
    "export N [--freecells K]",
    "print the start of deal N as a position: a Foundations line, a Freecells line, then one line per column, "
    "deepest card first",
    RunExport,
});

}  // namespace
}  // namespace cli
