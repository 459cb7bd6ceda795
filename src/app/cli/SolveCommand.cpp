/*
 * Solves a numbered deal or the table a board file reaches, then prints the winning moves. Words
 * pass through two parsers: TakeBoardOptions removes its own options, ParseSolveOptions reads the
 * solver's from what remains, and RunSolve judges whatever is left over. Both kinds of input
 * become one TextGame with a start and no moves, so the checks, the search and the printing are
 * shared from there on. Results go to out, while refusals and failed searches go to err with a
 * nonzero status.
 */
#include <optional>
#include <string>
#include <vector>

#include "BoardFile.h"
#include "CliCommand.h"
#include "SolveOptionsParser.h"
#include "solver/GameText.h"
#include "solver/ShareCode.h"
#include "solver/Solver.h"

namespace cli {
namespace {

constexpr int kUnsolvable = 1;
constexpr int kGaveUp = 3;
constexpr const char* kUsage =
    "usage: solve N|--board FILE|- [--freecells K] [--max-states S] [--notation plain|standard|share]";

enum class Notation { Plain, Standard, Share };

struct SolveArgs {
  std::optional<std::string> board;
  // Words that TakeBoardOptions did not claim, in their original order, deal number included.
  Notation notation = Notation::Plain;
  std::vector<std::string> rest;
};

// Takes --board and --notation out of the words; the solver's options are left for their parser.
bool TakeBoardOptions(const std::vector<std::string>& args, SolveArgs& parsed, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool board = args[i] == "--board";
    if (!board && args[i] != "--notation") {
      parsed.rest.push_back(args[i]);
      continue;
    }
    // Unlike play's options, a value may begin with a dash, because a lone - is a valid board. A
    // repeated option overwrites the earlier value.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      err << args[i] << " needs a value\n";
      return false;
    }
    const std::string& value = args[++i];
    if (board) {
      parsed.board = value;
    } else if (value == "standard" || value == "plain" || value == "share") {
      parsed.notation = value == "standard" ? Notation::Standard : value == "share" ? Notation::Share : Notation::Plain;
    } else {
      err << "--notation is plain, standard or share\n";
      return false;
    }
  }
  return true;
}

// Plain output needs only the moves; the other two notations are written from the whole game, so
// its start and deal must be filled in as well.
void PrintSolution(const solver::TextGame& solved, Notation notation, std::ostream& out) {
  if (notation == Notation::Standard) {
    out << solver::WriteGame(solved);
    return;
  }
  if (notation == Notation::Share) {
    out << solver::ShareCode::Write(solved) << "\n";
    return;
  }
  for (const auto& move : solved.moves) out << move.ToString() << "\n";
}

int RunSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  SolveArgs parsed;
  std::vector<std::string> rest;
  solver::SolverOptions options;
  int threads = 1;
  // The order matters: the first call fills parsed.rest, which the second reads. Passing false
  // disallows --threads here.
  if (!TakeBoardOptions(args, parsed, err) || !ParseSolveOptions(parsed.rest, rest, options, threads, false, err))
    return kBadArguments;
  int deal = 0;
  const bool dealGiven = rest.size() == 1 && ParseInt(rest[0], deal);
  // A board allows no leftover words, and without one exactly one number must remain: "5 --board
  // f" leaves "5" over and gets the usage line.
  if (parsed.board ? !rest.empty() : !dealGiven) {
    err << kUsage << "\n";
    return kBadArguments;
  }
  // The table to solve as a game of no moves yet: a deal, or the table a board file reaches.
  solver::TextGame solved;
  std::string name = "deal " + std::to_string(deal);
  if (parsed.board) {
    const auto game = ReadBoardFile(*parsed.board, "solve", err);
    if (!game) return kBadArguments;
    // The file's own moves are already played into this position, so its deal number is not
    // carried over. That is why share notation is refused for every board, even one that names a
    // deal.
    solved.start = {solver::FinalPosition(*game), game->start.freeCells};
    name = "the position";
  } else {
    solved.deal = deal;
    solved.start = {solver::Position::FromDealNumber(deal), options.freeCells};
  }
  if (parsed.notation == Notation::Share && !solved.deal) {
    err << "freecell-cli solve: a share code is a numbered deal's game; a position has none (--notation standard)\n";
    return kBadArguments;
  }
  // A board brings its own free cells; --freecells asks for fewer.
  options.freeCells = std::min(options.freeCells, solved.start.freeCells);
  // Keeps the game to be printed on the same cell count the solver is given.
  solved.start.freeCells = options.freeCells;
  // With 2 free cells, indexes 2 and up must be empty, or the search would start with a card in a
  // cell it may not use.
  for (int cell = options.freeCells; cell < solver::Position::kCells; ++cell) {
    if (solved.start.position.cells[cell] != 0) {
      err << "freecell-cli solve: --freecells " << options.freeCells << " leaves out a free cell that holds a card\n";
      return kBadArguments;
    }
  }
  solver::Solver solver;
  const auto result = solver.Solve(solved.start.position, options);
  switch (result.outcome) {
    case solver::Outcome::Solved:
      solved.moves = result.moves;
      PrintSolution(solved, parsed.notation, out);
      return 0;
    case solver::Outcome::Unsolvable:
      err << name << " is unsolvable (" << result.states << " positions searched)\n";
      return kUnsolvable;
    case solver::Outcome::GaveUp:
      // Leaves the switch for the message and status below; the other two outcomes have returned
      // by then.
      break;
  }
  err << "gave up on " << name << " after " << result.states << " positions\n";
  return kGaveUp;
}

const CliCommandRegistrar kSolve({
    "solve",
    "solve N|--board FILE|- [--freecells K] [--max-states S] [--notation plain|standard|share]",
    "solve deal N, or the position (or the table a game reaches) in FILE or on standard input; prints one move "
    "per line as SRC DST COUNT, or with --notation standard the game in the standard notation (the deal or "
    "position, then Moves: 3a a5 1h ...), or with --notation share the game's one-line share code; exit 0 solved, 1 unsolvable, 2 bad arguments or board, 3 gave up",
    RunSolve,
});

}  // namespace
}  // namespace cli
