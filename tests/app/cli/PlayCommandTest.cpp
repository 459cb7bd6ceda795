#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRun.h"
#include "support/OutputPath.h"
#include "support/ScriptFile.h"

namespace cli_test {
namespace {

using test_support::ReportLine;

// The table of deal 1 as dealt, one line per column.
const std::string kDealOneColumns =
    "1: JD KD 2S 4C 3S 6D 6S\n"
    "2: 2D KC KS 5C TD 8S 9C\n"
    "3: 9H 9S 9D TS 4S 8D 2H\n"
    "4: JC 5S QD QH TH QS 6H\n"
    "5: 5D AD JS 4H 8H 6C\n"
    "6: 7H QC AS AC 2C 3D\n"
    "7: 7C KH AH 4D JH 8C\n"
    "8: 5H 3H 3C 7S 7D TC\n";

TEST(PlayCommand, TheSolversSolutionWinsTheDeal) {
  const CliResult solved = RunCli({"solve", "1"});
  ASSERT_EQ(solved.status, 0) << solved.err;
  const auto moves = std::count(solved.out.begin(), solved.out.end(), '\n');
  ASSERT_GT(moves, 0);

  const CliResult played = PlayScript("1", solved.out);
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.err, "");
  EXPECT_EQ(ReportLine(played.out, "foundations:"), "foundations: KD KH KC KS");
  EXPECT_EQ(ReportLine(played.out, "freecells:"), "freecells: - - - -");
  for (int column = 1; column <= 8; ++column) {
    EXPECT_EQ(ReportLine(played.out, std::to_string(column) + ":"), std::to_string(column) + ":");
  }
  EXPECT_EQ(ReportLine(played.out, "moves:"), "moves: " + std::to_string(moves));
  EXPECT_EQ(ReportLine(played.out, "won:"), "won: yes");
}

// solve plays the game's own win out from where the script has the table: every card home, but
// the game is not won, and it counts as played and lost.
TEST(PlayCommand, SolvePlaysAWinOutThatIsNotTheirs) {
  const CliResult played = PlayScript("1", "8 a 1\nsolve\n");
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.err, "");
  EXPECT_EQ(ReportLine(played.out, "foundations:"), "foundations: KD KH KC KS");
  EXPECT_EQ(ReportLine(played.out, "won:"), "won: no");
  EXPECT_EQ(ReportLine(played.out, "played:"), "played: 1 won: 0");
  EXPECT_EQ(ReportLine(played.out, "winnable:"), "winnable: yes");
}

// keys plays as the keyboard does: 8 then a moves column 8's top to free cell a; an unknown key
// name is refused with its line.
TEST(PlayCommand, KeysMoveCardsAsTheKeyboardDoes) {
  const CliResult played = PlayScript("1", "keys 8 a\nkeys 8 7\nkeys 8 x\n");
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.err, "line 3: keys takes 1-8, a-d, q, w, e, r, h and space, not 'x'\n");
  EXPECT_EQ(ReportLine(played.out, "freecells:"), "freecells: TC - - -");
  EXPECT_EQ(ReportLine(played.out, "7:"), "7: 7C KH AH 4D JH 8C 7D");
  EXPECT_EQ(ReportLine(played.out, "moves:"), "moves: 2");
}

// redo plays an undone move again; rewind on a table that can still be won undoes nothing.
TEST(PlayCommand, RedoAndRewindPlayAsTheHudDoes) {
  const CliResult played = PlayScript("1", "8 a 1\nundo\nredo\nrewind\n");
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.err, "");
  EXPECT_EQ(ReportLine(played.out, "freecells:"), "freecells: TC - - -");
  EXPECT_EQ(ReportLine(played.out, "moves:"), "moves: 3");
  EXPECT_EQ(ReportLine(played.out, "winnable:"), "winnable: yes");
  EXPECT_EQ(ReportLine(played.out, "losing move:"), "losing move: none");
}

// Deal 1's opening of a win, then the move that loses it (column 5's four of hearts to a free cell).
const std::string kWinnableOpening = "8 a 1\n8 7 1\n5 7 1\n8 5 1\n5 2 2\n4 2 1\n3 8 1\n6 b 1\n6 c 1\n6 h 1\nc h 1\n6 h 1\n";

std::string Cards(const std::string& report) { return report.substr(0, report.find("moves:")); }

// Each run a process of its own on one data folder: what was undone is redone after a resume, the
// move that lost the game is still known and rewind goes back to before it (paying its undos), and
// a game lost so and restarted keeps the move in the history.
TEST(PlayCommand, RedoTheLosingMoveAndRewindOutliveQuittingAndResuming) {
  const auto folder = test_support::FreshTestFolder("cli-coach");
  const std::vector<std::string> data{"--data-dir", folder.string()};
  const std::string winnable = Cards(PlayScript("1", kWinnableOpening).out);
  // The checks answer within the waits; past the loss the queen of clubs goes to a free cell and
  // the six of spades onto the seven of hearts, which is undone before quitting.
  const CliResult first = PlayScript("1", kWinnableOpening + "wait 1\n5 c 1\nwait 1\n6 d 1\n1 6 1\nundo\nquit\n", data);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(ReportLine(first.out, "losing move:"), "losing move: 5 c 1 (move 13)");
  EXPECT_EQ(ReportLine(first.out, "6:"), "6: 7H");

  const CliResult redone = PlayScript("--resume", "redo\nquit\n", data);
  ASSERT_EQ(redone.status, 0) << redone.err;
  EXPECT_EQ(ReportLine(redone.out, "6:"), "6: 7H 6S");
  EXPECT_EQ(ReportLine(redone.out, "moves:"), "moves: 17");
  EXPECT_EQ(ReportLine(redone.out, "losing move:"), "losing move: 5 c 1 (move 13)");

  const CliResult rewound = PlayScript("--resume", "rewind\nwait 1\nquit\n", data);
  ASSERT_EQ(rewound.status, 0) << rewound.err;
  EXPECT_EQ(Cards(rewound.out), winnable);
  EXPECT_EQ(ReportLine(rewound.out, "moves:"), "moves: 20") << "three undos, each counted";
  EXPECT_LT(std::stoi(ReportLine(rewound.out, "score:").substr(7)), std::stoi(ReportLine(redone.out, "score:").substr(7)));
  EXPECT_EQ(ReportLine(rewound.out, "winnable:"), "winnable: yes");
  EXPECT_EQ(ReportLine(rewound.out, "losing move:"), "losing move: none");

  const CliResult restarted = PlayScript("--resume", "wait 1\n5 c 1\nwait 1\nrestart\nquit\n", data);
  ASSERT_EQ(restarted.status, 0) << restarted.err;
  const CliResult history = RunCli({"history", "--data-dir", folder.string()});
  ASSERT_EQ(history.status, 0) << history.err;
  EXPECT_NE(history.out.find(" losing move: 5 c 1 (move 13)\n"), std::string::npos) << history.out;
}

TEST(PlayCommand, WithoutMovesReportsTheDeal) {
  const CliResult played = PlayScript("1", "# nothing but a comment\n\n");
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.err, "");
  EXPECT_EQ(played.out, "foundations: - - - -\nfreecells: - - - -\n" + kDealOneColumns +
                            "moves: 0\nscore: 0\ntime: 0\nwon: no\ndeal: 1\nauto-offer: hidden\nplayed: 0 won: 0\n"
                            "winnable: yes\nlosing move: none\n");
}

// Refused and unknown lines are reported with their line number in the file (comments and blank
// lines count) and the script goes on; a tap sends the ace home, and undo takes it back, with its
// points, but counts one more move.
TEST(PlayCommand, ReportsRefusedLinesAndGoesOnWithTapAndUndo) {
  const CliResult tapped = PlayScript("1",
      "# deal 1: free the clubs' ace\n"
      "\n"
      "1 2 1\n"  // 6S onto 9C
      "6 a 1\n"
      "6 b 1\n"
      "tap 6\n"
      "tap h\n"
      "bogus\n");
  EXPECT_EQ(tapped.status, 0);
  EXPECT_EQ(tapped.err,
            "line 3: refused: 6S onto 2\n"
            "line 7: tap needs a column or free cell\n"
            "line 8: unknown command 'bogus'\n");
  EXPECT_EQ(ReportLine(tapped.out, "foundations:"), "foundations: - - AC -");
  EXPECT_EQ(ReportLine(tapped.out, "freecells:"), "freecells: 3D 2C - -");
  EXPECT_EQ(ReportLine(tapped.out, "1:"), "1: JD KD 2S 4C 3S 6D 6S");
  EXPECT_EQ(ReportLine(tapped.out, "6:"), "6: 7H QC AS");
  EXPECT_EQ(ReportLine(tapped.out, "moves:"), "moves: 3");
  EXPECT_EQ(ReportLine(tapped.out, "score:"), "score: 20");
  EXPECT_EQ(ReportLine(tapped.out, "won:"), "won: no");

  const CliResult back = PlayScript("1", "6 a 1\n6 b 1\ntap 6\nundo\n");
  EXPECT_EQ(back.status, 0);
  EXPECT_EQ(back.err, "");
  EXPECT_EQ(ReportLine(back.out, "foundations:"), "foundations: - - - -");
  EXPECT_EQ(ReportLine(back.out, "freecells:"), "freecells: 3D 2C - -");
  EXPECT_EQ(ReportLine(back.out, "6:"), "6: 7H QC AS AC");
  EXPECT_EQ(ReportLine(back.out, "moves:"), "moves: 4");
  EXPECT_EQ(ReportLine(back.out, "score:"), "score: 10");
}

// The play menu's routes: each new deal starts from no moves, the report names the deal in play
// and the statistics of its difficulty; quit leaves the game, and nothing after it runs.
TEST(PlayCommand, NewDealsByTheMenuRoutesAndQuit) {
  const CliResult played = PlayScript("1",
      "6 a 1\n"
      "new numbered 617\n"
      "new numbered\n"
      "new numbered 1000001\n"
      "new sideways\n"
      "hint\n"
      "quit\n"
      "6 b 1\n");
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.err,
            "line 3: new numbered needs a deal number from 0 to 1000000\n"
            "line 4: new numbered needs a deal number from 0 to 1000000\n"
            "line 5: new needs easy, medium, hard, daily or numbered N\n");
  EXPECT_EQ(ReportLine(played.out, "deal:"), "deal: 617");
  EXPECT_EQ(ReportLine(played.out, "freecells:"), "freecells: - - - -") << "the move after quit was not played";
  EXPECT_EQ(ReportLine(played.out, "auto-offer:"), "auto-offer: hidden");
  EXPECT_EQ(ReportLine(played.out, "played:"), "played: 2 won: 0") << "deal 1 and deal 617";

  const CliResult fresh = PlayScript("1", "new easy\nnew hard\n");
  EXPECT_EQ(fresh.err, "");
  EXPECT_NE(ReportLine(fresh.out, "deal:"), "deal: 1");
  EXPECT_EQ(ReportLine(fresh.out, "moves:"), "moves: 0");
  EXPECT_EQ(ReportLine(fresh.out, "played:"), "played: 0 won: 0") << "the hard slot, nothing played there";
}

// A daily game left for the calendar and played again from it comes back with its table and its
// counters, the undo and the time it was left standing included.
TEST(PlayCommand, ADailyGameBackFromTheCalendarKeepsItsCounters) {
  const CliResult before = PlayScript("1", "new daily\n1 a 1\n2 b 1\nundo\nwait 30\n");
  ASSERT_EQ(before.err, "");
  const CliResult after = PlayScript("1", "new daily\n1 a 1\n2 b 1\nundo\nwait 30\nnew daily\n");
  ASSERT_EQ(after.err, "");
  for (const char* line : {"deal:", "freecells:", "1:", "2:"}) EXPECT_EQ(ReportLine(after.out, line), ReportLine(before.out, line));
  EXPECT_EQ(ReportLine(after.out, "moves:"), "moves: 3");
  const std::string time = ReportLine(after.out, "time:");
  ASSERT_FALSE(time.empty());
  EXPECT_GE(std::stoi(time.substr(6)), 30) << time;
  // The clock stops once the play menu is open over the table, where the game left that way is
  // kept; the game played on reports after the table settles, up to a second later.
  const int kept = std::stoi(time.substr(6));
  const int shown = std::stoi(ReportLine(before.out, "time:").substr(6));
  EXPECT_LE(kept, shown);
  EXPECT_GE(kept, shown - 1);
}

// Each play of deal N deals it afresh, so each is a game played, even in the same data folder;
// no play is a launch that offers the rate-us pop-up (due at the third), so each plays its script.
TEST(PlayCommand, EachPlayInOneDataFolderCountsAsAGame) {
  const std::filesystem::path folder = test_support::FreshTestFolder("cli-data");
  for (const char* expected : {"played: 1 won: 0", "played: 2 won: 0", "played: 3 won: 0", "played: 4 won: 0"}) {
    const CliResult played = PlayScript("1", "6 a 1\n", {"--data-dir", folder.string()});
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.err, "");
    EXPECT_EQ(ReportLine(played.out, "freecells:"), "freecells: 3D - - -");
    EXPECT_EQ(ReportLine(played.out, "played:"), expected);
  }
}

// A window over the table would take a line's pointer or keys (and might press its buttons): the
// line is refused unplayed, and the run ends with status 5, which a refusal by the rules never
// gives. Here the result window, up once the won deal's card dance has run.
TEST(PlayCommand, ALineAWindowWouldTakeIsRefusedWithStatusFive) {
  const CliResult solved = RunCli({"solve", "1"});
  ASSERT_EQ(solved.status, 0) << solved.err;
  std::string script = solved.out;
  for (int i = 0; i < 40; ++i) script += "wait 1\n";
  const std::size_t lines = static_cast<std::size_t>(std::count(script.begin(), script.end(), '\n'));
  script += "keys 1 a\ntap 1\nundo\n";
  const CliResult played = PlayScript("1", script);
  EXPECT_EQ(played.status, 5) << played.err;
  EXPECT_EQ(played.err, "line " + std::to_string(lines + 1) + ": refused: the window ResultPref is open over the table\n" +
                            "line " + std::to_string(lines + 2) + ": refused: the window ResultPref is open over the table\n");
  EXPECT_EQ(ReportLine(played.out, "won:"), "won: yes");

  const CliResult help = RunCli({"--help"});
  EXPECT_NE(help.out.find("5 a move, tap or keys line was refused because a window was open over the table"),
            std::string::npos)
      << help.out;
}

class PlayCommandBadArguments : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(PlayCommandBadArguments, ExplainOnOneLineAndExitWithStatusTwo) {
  std::vector<std::string> words{"play"};
  words.insert(words.end(), GetParam().begin(), GetParam().end());
  ExpectUsageError(RunCli(words));
}

INSTANTIATE_TEST_SUITE_P(Words, PlayCommandBadArguments,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"x"},
                                         std::vector<std::string>{"2147483648"}, std::vector<std::string>{"1", "2"},
                                         std::vector<std::string>{"1", "--script"},
                                         std::vector<std::string>{"1", "--bogus", "f"},
                                         std::vector<std::string>{"--script", "f"},
                                         std::vector<std::string>{"1", "--script", "/nonexistent/freecell.script"}));

}  // namespace
}  // namespace cli_test
