// The game killed (kill -9) at random moments while it plays, then started again on the same data
// folder: the store opens, the saved moves are a prefix of what was played, every move the game
// had saved before it was killed is there, and the resumed game replays them all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CliRun.h"
#include "support/OutputPath.h"

namespace cli_test {
namespace {

namespace fs = std::filesystem;

constexpr int kDeal = 1;
constexpr int kTrials = 50;

// Longer runs (for a note, not for CI) set FREECELL_CRASH_TRIALS and FREECELL_CRASH_SEED.
int EnvOr(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}
constexpr std::size_t kMovesPerTrial = 12;

fs::path TrialRoot() {
  const fs::path root = test_support::OutputFolder("crash-trials");
  fs::remove_all(root);
  fs::create_directories(root);
  return root;
}

// The saved move list of a data folder, read as another program would; "" when there is none.
std::string SavedMoves(const fs::path& folder) {
  sqlite3* db = nullptr;
  std::string moves;
  const std::string path = (folder / "prefs.sqlite").string();
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'ContinueGame'", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
      moves.assign(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return moves;
}

std::size_t Records(const std::string& moves) { return static_cast<std::size_t>(std::count(moves.begin(), moves.end(), '*')); }

// freecell-cli play reading its script from a pipe the test writes.
class PlayingProcess {
 public:
  // A fresh deal, or with resume the game saved in the folder.
  explicit PlayingProcess(const fs::path& folder, bool resume = false) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[0], STDIN_FILENO);
      const int null = ::open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      close(fds[1]);
      const std::string dir = folder.string();
      const std::string deal = resume ? "--resume" : std::to_string(kDeal);
      execl(FREECELL_CLI_PATH, FREECELL_CLI_PATH, "play", deal.c_str(), "--data-dir", dir.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[0]);
    input_ = fds[1];
  }
  ~PlayingProcess() { Kill(); }
  void Send(const std::string& line) {
    const std::string text = line + "\n";
    if (write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ADD_FAILURE() << "pipe closed";
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    close(input_);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
};

std::vector<std::string> SolutionLines() {
  const CliResult solved = RunCli({"solve", std::to_string(kDeal)});
  std::vector<std::string> lines;
  std::istringstream in(solved.out);
  for (std::string line; std::getline(in, line) && lines.size() < kMovesPerTrial;) lines.push_back(line);
  return lines;
}

// Waits until the folder's saved list has `count` records, up to a limit; false if it never does.
bool WaitForSaved(const fs::path& folder, std::size_t count) {
  for (int i = 0; i < 2000; ++i) {
    if (Records(SavedMoves(folder)) >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST(CrashTrial, AKilledGameRestartsWithEverySavedMoveAndNothingElse) {
  const std::vector<std::string> moves = SolutionLines();
  ASSERT_EQ(moves.size(), kMovesPerTrial);
  const fs::path root = TrialRoot();

  // The whole list, from runs that are not killed: three launches on the folder, each resuming
  // the last and playing its share (the third launch is the one a rate-us pop-up would take).
  const fs::path whole = root / "whole";
  constexpr std::size_t kLaunches = 3;
  for (std::size_t launch = 0; launch < kLaunches; ++launch) {
    PlayingProcess play(whole, launch > 0);
    const std::size_t end = moves.size() * (launch + 1) / kLaunches;
    for (std::size_t i = moves.size() * launch / kLaunches; i < end; ++i) play.Send(moves[i]);
    ASSERT_TRUE(WaitForSaved(whole, end)) << "launch " << launch + 1 << " did not play its moves";
  }
  const std::string reference = SavedMoves(whole);

  std::mt19937 random(static_cast<std::uint32_t>(EnvOr("FREECELL_CRASH_SEED", 20251225)));
  const int trials = EnvOr("FREECELL_CRASH_TRIALS", kTrials);
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const fs::path folder = root / ("trial-" + std::to_string(trial));
    // Moves fully saved before the kill, then one more sent and the kill somewhere in it: in its
    // drag's frames, its animation, its write, or after.
    const std::size_t saved = std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random);
    const int delayMs = std::uniform_int_distribution<int>(0, 120)(random);
    {
      PlayingProcess play(folder);
      for (std::size_t i = 0; i < saved; ++i) {
        play.Send(moves[i]);
        ASSERT_TRUE(WaitForSaved(folder, i + 1)) << "move " << i + 1 << " never saved";
      }
      play.Send(moves[saved]);
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      play.Kill();
    }
    const std::string kept = SavedMoves(folder);
    const std::size_t count = Records(kept);
    EXPECT_GE(count, saved) << "a saved move was lost";
    EXPECT_LE(count, saved + 1);
    EXPECT_EQ(reference.substr(0, kept.size()), kept) << "not a prefix of what was played";

    // A new process resumes every kept move, and the list it keeps is the same.
    const CliResult resumed = RunCli({"play", "--resume", "--data-dir", folder.string(), "--script", "/dev/null"});
    if (count == 0 && resumed.status == 1) continue;  // killed before the game was first saved
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(resumed.err.find("can't be replayed"), std::string::npos) << resumed.err;
    EXPECT_EQ(SavedMoves(folder), kept);
  }
}

}  // namespace
}  // namespace cli_test
