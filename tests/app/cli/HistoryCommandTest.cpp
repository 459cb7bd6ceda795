#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "support/OutputPath.h"
#include "support/ScriptFile.h"

namespace cli_test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> HistoryLines(const fs::path& folder) {
  const CliResult result = RunCli({"history", "--data-dir", folder.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  std::vector<std::string> lines;
  std::istringstream in(result.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs SQL on the folder's store as another program would.
void RunSql(const fs::path& folder, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string Solution(const std::string& deal) { return RunCli({"solve", deal}).out; }

// Every way a game ends lands one line in the history, in order; a game left by quitting is not
// over, and once resumed and finished it is one game.
TEST(HistoryCommand, EveryEndingOfAGameIsKeptOnce) {
  const fs::path folder = test_support::FreshTestFolder("cli-history");
  PlayScript("617", "7 a 1\nrestart\n7 a 1\nnew numbered 5\n1 a 1\nquit\n", {"--data-dir", folder.string()});
  const std::vector<std::string> afterFirst = {
      "deal 617 lost (restart) moves: 1 time: 1 score: 5 hints: 0 cells: 4 solver: no",
      "deal 617 lost (new) moves: 1 time: 1 score: 5 hints: 0 cells: 4 solver: no",
  };
  EXPECT_EQ(HistoryLines(folder), afterFirst);

  // The game of deal 5 was left by quitting: not over, so not kept.
  auto lines = HistoryLines(folder);
  ASSERT_EQ(lines.size(), 2u);

  PlayScript("617", Solution("617") + "quit\n", {"--data-dir", folder.string()});
  lines = HistoryLines(folder);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].rfind("deal 617 won moves: ", 0), 0u) << lines[2];
  EXPECT_NE(lines[2].find("solver: no"), std::string::npos) << lines[2];

  // The deal's record: its games, its wins and the best of them.
  const CliResult bests = RunCli({"history", "--data-dir", folder.string(), "--deal", "617"});
  EXPECT_EQ(bests.status, 0) << bests.err;
  EXPECT_EQ(bests.out.rfind("deal 617: 3 played, 1 won\nYour best on deal 617: ", 0), 0u) << bests.out;
  EXPECT_EQ(RunCli({"history", "--data-dir", folder.string(), "--deal", "5"}).out, "deal 5: 0 played, 0 won\n");
  ExpectUsageError(RunCli({"history", "--data-dir", folder.string(), "--deal", "x"}));
}

TEST(HistoryCommand, AGameSolvedFromHereAfterAResumeIsOneGame) {
  const fs::path folder = test_support::FreshTestFolder("cli-history-solved");
  PlayScript("5", "1 a 1\nquit\n", {"--data-dir", folder.string()});
  EXPECT_TRUE(HistoryLines(folder).empty());
  const test_support::ScriptFile solve("hint\nsolve\nwait 900\nquit\n");
  const CliResult played = RunCli({"play", "--resume", "--data-dir", folder.string(), "--script", solve.Path()});
  EXPECT_EQ(played.status, 0) << played.err;
  const auto lines = HistoryLines(folder);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("deal 5 solved moves: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("hints: 1 cells: 4 solver: yes"), std::string::npos) << lines[0];
}

// A data folder written before the history existed: its store opens with its keys and no games.
TEST(HistoryCommand, AStoreFromBeforeTheHistoryOpensWithNoGames) {
  const fs::path folder = test_support::FreshTestFolder("cli-history-old");
  RunSql(folder,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
         "INSERT INTO prefs VALUES ('GameSeed', 'int', 617);");
  EXPECT_TRUE(HistoryLines(folder).empty());
  const CliResult played = PlayScript("617", "7 a 1\nrestart\nquit\n", {"--data-dir", folder.string()});
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(HistoryLines(folder).size(), 1u);
}

// A store with the previous version's games (their rows of the first form, no losing move) opens
// with them, and the games after them go in the new form beside them.
TEST(HistoryCommand, AStoreOfThePreviousVersionKeepsItsGames) {
  const fs::path folder = test_support::FreshTestFolder("cli-history-v1");
  PlayScript("617", "7 a 1\nrestart\nquit\n", {"--data-dir", folder.string()});
  RunSql(folder,
         "DELETE FROM game_history;"
         "INSERT INTO game_history (version, record) VALUES (1, '{\"daily\":\"\",\"deal\":5,\"ending\":\"new\","
         "\"freeCells\":4,\"hints\":0,\"moveList\":\"\",\"moves\":2,\"playedAt\":1799000000,\"result\":\"lost\","
         "\"score\":10,\"seconds\":7,\"solverPlayed\":false}');");
  const CliResult played = PlayScript("617", "7 a 1\nrestart\nquit\n", {"--data-dir", folder.string()});
  EXPECT_EQ(played.status, 0) << played.err;
  const std::vector<std::string> expected = {
      "deal 5 lost (new) moves: 2 time: 7 score: 10 hints: 0 cells: 4 solver: no",
      "deal 617 lost (restart) moves: 1 time: 1 score: 5 hints: 0 cells: 4 solver: no",
  };
  EXPECT_EQ(HistoryLines(folder), expected);
}

TEST(HistoryCommand, DamagedRowsAreLeftOutNeverACrash) {
  const fs::path folder = test_support::FreshTestFolder("cli-history-damaged");
  PlayScript("617", "7 a 1\nrestart\nquit\n", {"--data-dir", folder.string()});
  RunSql(folder,
         "INSERT INTO game_history (version, record) VALUES (1, '{\"deal\":'), (1, x'00ff'),"
         "(1, '{\"deal\":1}'), ('one', '{}'), (7, 'a later form');");
  EXPECT_EQ(HistoryLines(folder).size(), 1u);
  // The game plays on beside them and keeps adding to the history.
  const CliResult played = PlayScript("617", "7 a 1\nrestart\nquit\n", {"--data-dir", folder.string()});
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(HistoryLines(folder).size(), 2u);
  ExpectUsageError(RunCli({"history"}));
}

}  // namespace
}  // namespace cli_test
