// freecell-cli play on data folders in every bad state, and scripts a hostile tester would write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "support/HostileEntry.h"
#include "support/OutputPath.h"
#include "support/ScriptFile.h"
#include "support/TempFolder.h"

namespace cli_test {
namespace {

namespace fs = std::filesystem;

// A fresh folder for the running test, under the test output.
fs::path TestFolder() { return test_support::FreshTestFolder("cli-data"); }

using platform::testing::WriteFile;
using test_support::ReportLine;

std::size_t LineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(PlayDataFolder, AFolderThatCantBeUsedIsOneLineAndStatusThree) {
  const fs::path folder = TestFolder();
  WriteFile(folder / "a-file", "x");
  const struct {
    const char* name;
    std::string dir;
  } cases[] = {
      {"the null device", "/dev/null"},
      {"a regular file", (folder / "a-file").string()},
      {"a missing parent", (folder / "no" / "such" / "data").string()},
      {"under a file", (folder / "a-file" / "data").string()},
      {"a name too long", (folder / std::string(300, 'n')).string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult played = RunCli({"play", "1", "--data-dir", c.dir, "--script", "/dev/null"});
    EXPECT_EQ(played.status, 3);
    EXPECT_EQ(played.out, "");
    EXPECT_EQ(LineCount(played.err), 1u) << played.err;
    EXPECT_EQ(played.err.rfind("freecell-cli play: ", 0), 0u) << played.err;
  }
}

TEST(PlayDataFolder, AnEmptyOrOptionLikeFolderIsABadArgument) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"play", "1", "--data-dir", ""}, {"play", "1", "--data-dir", "--script", "f"},
        {"play", "--resume"}, {"play", "--resume", "1", "--data-dir", "d"}}) {
    ExpectUsageError(RunCli(words));
  }
}

TEST(PlayDataFolder, AFolderInUseByAnotherProcessIsRefused) {
  const fs::path folder = TestFolder();
  const int fd = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  const CliResult played = RunCli({"play", "1", "--data-dir", folder.string(), "--script", "/dev/null"});
  ::close(fd);
  EXPECT_EQ(played.status, 3);
  EXPECT_NE(played.err.find("in use"), std::string::npos) << played.err;
}

TEST(PlayDataFolder, ADamagedStoreIsKeptAsideAndTheGamePlays) {
  const fs::path folder = TestFolder();
  WriteFile(folder / "prefs.sqlite", std::string(3000, 'z'));
  const CliResult played = RunCli({"play", "1", "--data-dir", folder.string(), "--script", "/dev/null"});
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_NE(played.err.find("prefs.sqlite.corrupt"), std::string::npos) << played.err;
  EXPECT_EQ(ReportLine(played.out, "moves:"), "moves: 0");
  EXPECT_TRUE(fs::exists(folder / "prefs.sqlite.corrupt"));
}

// A FIFO in place of a file the play reads would hold it for ever: each is kept aside as a
// damaged copy is, and the game plays; the store's is told as a damaged store is.
TEST(PlayDataFolder, AFifoInPlaceOfADataFileIsKeptAsideAndTheGamePlays) {
  const struct {
    const char* file;
    const char* keptAs;
    const char* script;
  } cases[] = {
      {"prefs.sqlite", "prefs.sqlite.corrupt", "1 a 1\n"},
      {"device_id", "device_id.corrupt", "1 a 1\n"},
      {"daily_challenges.json", "daily_challenges.json.corrupt", "new daily\n1 a 1\nquit\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path folder = TestFolder() / c.file;
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / c.file).c_str(), 0600), 0);
    const test_support::ScriptFile script(c.script);
    // In a process of its own, so that a CLI held by the FIFO fails the case instead of hanging.
    const int status = test_support::ExitStatusWithin(std::chrono::seconds(60), [&] {
      const CliResult played = RunCli({"play", "1", "--data-dir", folder.string(), "--script", script.Path()});
      const bool told = std::string(c.file) != "prefs.sqlite" || played.err.find(c.keptAs) != std::string::npos;
      const bool moved = ReportLine(played.out, "moves:") == "moves: 1";
      return played.status != 0 ? played.status : !told ? 10 : !moved ? 11 : 0;
    });
    EXPECT_EQ(status, 0) << "-1: killed at the time limit; 10: not told; 11: the move was not played";
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / c.keptAs)));
  }
}

TEST(PlayResume, WithNoSavedGameSaysSoAndExitsOne) {
  const fs::path folder = TestFolder();
  const CliResult resumed = RunCli({"play", "--resume", "--data-dir", folder.string(), "--script", "/dev/null"});
  EXPECT_EQ(resumed.status, 1);
  EXPECT_NE(resumed.err.find("no saved game"), std::string::npos) << resumed.err;
}

TEST(PlayResume, TheResumedTableAndCountersAreThoseThePlayerLeft) {
  const fs::path folder = TestFolder();
  const CliResult played = PlayScript("1", "6 a 1\n6 b 1\ntap 6\n1 c 1\n", {"--data-dir", folder.string()});
  ASSERT_EQ(played.status, 0) << played.err;
  const CliResult resumed = RunCli({"play", "--resume", "--data-dir", folder.string(), "--script", "/dev/null"});
  ASSERT_EQ(resumed.status, 0) << resumed.err;
  for (const char* line : {"foundations:", "freecells:", "1:", "6:", "moves:", "score:"}) {
    EXPECT_EQ(ReportLine(resumed.out, line), ReportLine(played.out, line));
  }
}

// The score of a resumed game is the score it was left with, whatever took points beside the
// moves: the clock's deductions, and undos the floor at 0 cut short. Deal 617's columns 1 to 3
// each pay 5 into a free cell. A daily game left by quitting comes back through the calendar.
TEST(PlayResume, TheResumedScoreIsTheLiveScore) {
  const fs::path folder = TestFolder();
  const struct {
    const char* name;
    const char* script;
    const char* resume;
  } cases[] = {
      {"a move", "1 a 1\nquit\n", ""},
      {"a move and a wait", "1 a 1\nwait 30\nquit\n", ""},
      {"waits between moves", "1 a 1\nwait 12\n2 b 1\nwait 25\n3 c 1\nwait 11\nquit\n", ""},
      {"a wait before the first move", "hint\nwait 21\n1 a 1\nquit\n", ""},
      {"an undo after a deduction", "1 a 1\n2 b 1\nwait 12\nundo\nquit\n", ""},
      {"a move after an undo", "1 a 1\nwait 25\n2 b 1\nundo\n3 c 1\nquit\n", ""},
      {"an undo the floor cut short", "1 a 1\n2 b 1\nwait 35\nundo\nquit\n", ""},
      {"a restart", "1 a 1\nwait 12\nrestart\n2 b 1\nquit\n", ""},
      {"a daily game", "new daily\n1 a 1\n2 b 1\n3 c 1\nwait 12\nundo\nwait 10\nquit\n", "new daily\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = folder / std::to_string(&c - cases);
    const CliResult played = PlayScript("617", c.script, {"--data-dir", data.string()});
    ASSERT_EQ(played.status, 0) << played.err;
    ASSERT_EQ(played.err, "");
    const test_support::ScriptFile resume(std::string(c.resume) + "quit\n");
    const CliResult resumed = RunCli({"play", "--resume", "--data-dir", data.string(), "--script", resume.Path()});
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    for (const char* line : {"deal:", "freecells:", "moves:", "score:", "time:"}) {
      EXPECT_EQ(ReportLine(resumed.out, line), ReportLine(played.out, line));
    }
  }
}

int Seconds(const std::string& report) {
  const std::string time = ReportLine(report, "time: ");
  return time.empty() ? -1 : std::stoi(time.substr(6));
}

// A day's game left for another game and played again from the calendar comes back from the
// daily file with the score and the clock it was left with (the clock runs on while the play
// menu is opened to leave). A restart of the day's game forgets its moves for good.
TEST(PlayResume, ADailyGameBackFromTheCalendarKeepsItsScore) {
  const fs::path folder = TestFolder();
  const std::string game = "new daily\n1 a 1\n2 b 1\n3 c 1\nwait 12\nundo\nwait 10\n";
  WriteFile(folder / "left", game + "quit\n");
  const CliResult left = RunCli({"play", "1", "--script", (folder / "left").string()});
  ASSERT_EQ(left.err, "");
  ASSERT_NE(ReportLine(left.out, "score:"), "score: 10") << "the case must take points beside the moves";
  for (const char* leave : {"new numbered 5\n1 a 1\n", "new easy\n"}) {
    SCOPED_TRACE(leave);
    WriteFile(folder / "back", game + leave + "new daily\nquit\n");
    const CliResult back = RunCli({"play", "1", "--script", (folder / "back").string()});
    ASSERT_EQ(back.err, "");
    for (const char* line : {"deal:", "freecells:", "moves:", "score:"}) EXPECT_EQ(ReportLine(back.out, line), ReportLine(left.out, line));
    EXPECT_GE(Seconds(back.out), Seconds(left.out));
    EXPECT_LE(Seconds(back.out), Seconds(left.out) + 2);
  }
  WriteFile(folder / "restarted", game + "restart\nnew daily\nquit\n");
  const CliResult restarted = RunCli({"play", "1", "--script", (folder / "restarted").string()});
  ASSERT_EQ(restarted.err, "");
  EXPECT_EQ(ReportLine(restarted.out, "deal:"), ReportLine(left.out, "deal:"));
  EXPECT_EQ(ReportLine(restarted.out, "freecells:"), "freecells: - - - -");
  EXPECT_EQ(ReportLine(restarted.out, "moves:"), "moves: 0");
}

// Every deal number deal accepts plays, and resumes as that deal: -1 too, which the store also
// uses to ask for a new deal.
TEST(PlayResume, EveryDealNumberPlaysAndResumesAsItself) {
  const fs::path folder = TestFolder();
  for (const std::string deal : {"-1", "-5", "-2147483648", "2147483647"}) {
    SCOPED_TRACE(deal);
    const fs::path data = folder / ("deal" + deal);
    const CliResult dealt = RunCli({"deal", deal});
    ASSERT_EQ(dealt.status, 0) << dealt.err;
    std::istringstream columns(dealt.out);
    std::string secondColumn;
    std::getline(columns, secondColumn);
    std::getline(columns, secondColumn);
    const CliResult played = PlayScript(deal, "1 a 1\n", {"--data-dir", data.string()});
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(played.err, "");
    EXPECT_EQ(ReportLine(played.out, "deal:"), "deal: " + deal);
    EXPECT_EQ(ReportLine(played.out, "2:"), "2: " + secondColumn);
    EXPECT_EQ(ReportLine(played.out, "moves:"), "moves: 1");
    const CliResult resumed = RunCli({"play", "--resume", "--data-dir", data.string(), "--script", "/dev/null"});
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    for (const char* line : {"deal:", "freecells:", "1:", "2:", "moves:"}) {
      EXPECT_EQ(ReportLine(resumed.out, line), ReportLine(played.out, line));
    }
  }
}

// --- Scripts ---

TEST(PlayScript, AFolderAsTheScriptIsRefused) {
  const fs::path folder = TestFolder();
  const CliResult played = RunCli({"play", "1", "--script", folder.string()});
  EXPECT_EQ(played.status, 2);
  EXPECT_NE(played.err.find("folder"), std::string::npos) << played.err;
}

// A read that fails is no end of the script: the game is reported, and the status says the
// script was not read whole. Reading a process's own memory from its start fails so.
TEST(PlayScript, AScriptThatCantBeReadToItsEndIsStatusFour) {
  const CliResult played = RunCli({"play", "1", "--script", "/proc/self/mem"});
  EXPECT_EQ(played.status, 4);
  EXPECT_NE(played.err.find("can't read the script"), std::string::npos) << played.err;
  EXPECT_EQ(ReportLine(played.out, "moves:"), "moves: 0");
}

TEST(PlayScript, LinesAreBoundedCheckedWholeAndEchoedSafely) {
  const CliResult played = PlayScript("1",
                                      "undo now\n" +                        // 1: trailing words
                                          std::string(100000, 'x') + "\n"   // 2: far too long
                                          "wait 1e12\n"                     // 3: more than a day
                                          "6 a 1 please\n"                  // 4: trailing words on a move
                                          "\x1b]0;owned\x07\n"              // 5: terminal escapes
                                          "6 6 1\n"                         // 6: a drag released where it began is a tap
                                          "wait 86400\n");                  // 7: a whole day, in moments
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.err,
            "line 1: 'undo' takes nothing after it\n"
            "line 2: longer than 4096 bytes\n"
            "line 3: wait needs a number of seconds from 0 to 86400\n"
            "line 4: a move takes nothing after its count\n"
            "line 5: unknown command '\\x1b]0;owned\\x07'\n");
  EXPECT_NE(ReportLine(played.out, "freecells:").find("3D"), std::string::npos);
  EXPECT_EQ(ReportLine(played.out, "moves:"), "moves: 1");
  EXPECT_EQ(ReportLine(played.out, "time:").substr(0, 8), "time: 86");
}

}  // namespace
}  // namespace cli_test
