// The game killed (kill -9) at random moments while games end one after another, then started
// again on the same folder: the store opens, every kept game reads whole, and the next games are
// kept after them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "CliRun.h"
#include "support/OutputPath.h"
#include "support/ScriptFile.h"

namespace cli_test {
namespace {

namespace fs = std::filesystem;

constexpr int kTrials = 12;
constexpr int kGamesPerRun = 40;

// Rows in the history table, counted as another program would; -1 when it can't be read.
int StoredGames(const fs::path& folder) {
  sqlite3* db = nullptr;
  int count = -1;
  if (sqlite3_open_v2((folder / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM game_history", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      count = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return count;
}

int PrintedGames(const fs::path& folder) {
  const CliResult result = RunCli({"history", "--data-dir", folder.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  return static_cast<int>(std::count(result.out.begin(), result.out.end(), '\n'));
}

// Plays the script on the folder and kills the game after delay.
void PlayAndKill(const fs::path& folder, const std::string& script, std::chrono::milliseconds delay) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string dir = folder.string();
    execl(FREECELL_CLI_PATH, FREECELL_CLI_PATH, "play", "617", "--data-dir", dir.c_str(), "--script", script.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

TEST(HistoryCrashTrial, AKilledGameKeepsEveryStoredGameWhole) {
  std::string games;
  for (int i = 0; i < kGamesPerRun; ++i) games += "7 a 1\nrestart\n";
  const test_support::ScriptFile script(games + "quit\n");
  const test_support::ScriptFile twoMore("7 a 1\nrestart\n7 a 1\nrestart\nquit\n");
  const fs::path root = test_support::FreshTestFolder("history-crash-trials");
  std::mt19937 random(20270104);
  int killedWithGames = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const fs::path folder = root / ("trial-" + std::to_string(trial));
    fs::create_directories(folder);
    PlayAndKill(folder, script.Path(), std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 2500)(random)));
    const int stored = StoredGames(folder);
    if (stored > 0) ++killedWithGames;
    // Every row that made it is a whole game: the reader leaves none out.
    if (stored >= 0) {
      EXPECT_EQ(PrintedGames(folder), stored);
    }
    // The next launch opens the folder and keeps its games after them.
    const CliResult next = RunCli({"play", "617", "--data-dir", folder.string(), "--script", twoMore.Path()});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(StoredGames(folder), std::max(stored, 0) + 2);
    EXPECT_EQ(PrintedGames(folder), std::max(stored, 0) + 2);
  }
  // The kills landed while games were being kept, not only before the first.
  EXPECT_GT(killedWithGames, 0);
}

}  // namespace
}  // namespace cli_test
