/*
 * Registers the history command, which opens the preference store of a data folder read-only and
 * loads its finished games. It then prints either one line per game or, for a single deal, a
 * summary of attempts, wins and bests. Bad arguments, a missing store and an unreadable store each
 * end with their own outcome.
 */
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "CliCommand.h"
#include "control/DealBests.h"
#include "control/GameHistory.h"
#include "platform/Log.h"
#include "platform/SqlitePrefStore.h"

namespace cli {
namespace {

constexpr int kStoreUnusable = 3;
// Indexed by the numeric value of GameRecord::Result, so the order here must follow that enum.
constexpr const char* kResultNames[] = {"won", "lost", "solved"};

// A lost game also shows its ending in brackets: deal 617 lost by "restart" after 12 moves starts
// "deal 617 lost (restart) moves: 12".
std::string Line(const control::GameRecord& game) {
  std::string line = game.daily.empty() ? "deal " + std::to_string(game.deal) : "daily " + game.daily;
  line += " " + std::string(kResultNames[static_cast<int>(game.result)]);
  if (game.result == control::GameRecord::Result::Lost) line += " (" + game.ending + ")";
  line += " moves: " + std::to_string(game.moves) + " time: " + std::to_string(game.seconds) +
          " score: " + std::to_string(game.score) + " hints: " + std::to_string(game.hints) +
          " cells: " + std::to_string(game.freeCells) + " solver: " + (game.solverPlayed ? "yes" : "no");
  if (game.losingMove) line += " losing move: " + game.losingMove->Report();
  return line;
}

// Reads the history without changing the folder: a damaged row is left where it is.
int RunHistory(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  int deal = 0;
  // The options are positional: --deal is recognised only as the third word, and four words in
  // another form get the usage line.
  const bool forDeal = args.size() == 4 && args[2] == "--deal" && ParseInt(args[3], deal);
  if ((args.size() != 2 && !forDeal) || args[0] != "--data-dir" || args[1].empty()) {
    err << "usage: history --data-dir DIR [--deal N]\n";
    return kBadArguments;
  }
  const std::filesystem::path path = std::filesystem::path(args[1]) / platform::SqlitePrefStore::kFileName;
  std::error_code ec;
  // A folder without a store counts as an empty history: nothing is printed and the status is 0,
  // even with --deal. The error_code overload matters because this call is outside the try block.
  if (!std::filesystem::exists(path, ec)) return 0;
  platform::Log::SetStderrLevel(platform::LogLevel::Error);
  try {
    platform::SqlitePrefStore store(path, platform::SqlitePrefStore::Access::ReadOnly);
    // Loaded in full before anything is printed, so a failed load leaves out empty.
    const auto games = control::GameHistory(store).Load();
    if (forDeal) {
      // A probe record with only its deal set, used to pick out the games of that deal.
      control::GameRecord game;
      game.deal = deal;
      const auto bests = control::DealBests::Of(games, game);
      out << "deal " << deal << ": " << bests.attempts << " played, " << bests.wins << " won\n";
      // A non-empty line is taken as the sign that bestScore holds a value, since it is
      // dereferenced without a test of its own.
      if (const std::string best = bests.Line(game); !best.empty()) {
        out << best << " Best score: " << *bests.bestScore << ".\n";
      }
      return 0;
    }
    for (const auto& game : games) out << Line(game) << "\n";
  } catch (const std::exception& e) {
    err << "freecell-cli history: " << e.what() << "\n";
    return kStoreUnusable;
  }
  return 0;
}

const CliCommandRegistrar kHistory({
    "history",
    "history --data-dir DIR [--deal N]",
    "print the finished games kept in DIR, oldest first, one a line: the deal (or the daily challenge's day), "
    "won, lost (restart, new or left) or solved, then moves, time in seconds, score, hints, free cells and whether "
    "the solver played; with --deal N the games played and won of deal N and the best of its wins; exit 3 the store "
    "can't be read",
    RunHistory,
});

}  // namespace
}  // namespace cli
