/*
 * Tests the board side of freecell-cli by running the built program and checking its exit status
 * and output. Text printed by export or solve is written to a ScriptFile and given back through
 * --board, and the result is compared with the same deal named by its number, so most checks set
 * one run of the program against another. A few fixed outputs and statuses pin the results
 * themselves: 0 for success, 1 for an unsolvable deal, 2 for bad arguments and 3 when the solver
 * gives up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "support/ScriptFile.h"

namespace cli_test {
namespace {

struct Export {
  // Kept as a string because it is passed as a command-line word and also ends the test's name.
  std::string deal;
  // The whole expected output, compared exactly, last newline included.
  std::string text;
};

class ExportCommand : public testing::TestWithParam<Export> {};

TEST_P(ExportCommand, PrintsTheDealsStartAsAPosition) {
  const CliResult result = RunCli({"export", GetParam().deal});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, GetParam().text);
  EXPECT_EQ(result.err, "");
  // The columns are the ones deal prints.
  const std::string header = "Foundations: H-0 C-0 D-0 S-0\nFreecells: - - - -\n";
  // Ties export to deal: after the two header lines, the rest must be what deal prints, byte for
  // byte.
  EXPECT_EQ(result.out, header + RunCli({"deal", GetParam().deal}).out);
}

// Each text has eight columns, four of 7 cards and four of 6, which makes 28 + 24 = 52. The last
// argument names the cases, Deal617 for example; such names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(KnownDeals, ExportCommand,
                         testing::Values(Export{"1",
                                                "Foundations: H-0 C-0 D-0 S-0\n"
                                                "Freecells: - - - -\n"
                                                "JD KD 2S 4C 3S 6D 6S\n"
                                                "2D KC KS 5C TD 8S 9C\n"
                                                "9H 9S 9D TS 4S 8D 2H\n"
                                                "JC 5S QD QH TH QS 6H\n"
                                                "5D AD JS 4H 8H 6C\n"
                                                "7H QC AS AC 2C 3D\n"
                                                "7C KH AH 4D JH 8C\n"
                                                "5H 3H 3C 7S 7D TC\n"},
                                         Export{"617",
                                                "Foundations: H-0 C-0 D-0 S-0\n"
                                                "Freecells: - - - -\n"
                                                "7D TD TH KD 4C 4S JD\n"
                                                "AD 7S QC 5H QS TS KS\n"
                                                "5C QD 3H 9S 9C 2H KC\n"
                                                "3S AC 9D 3C 9H 5D 4H\n"
                                                "5S 6D 6S 8S 7C JC\n"
                                                "8C 8H 8D 7H 6H 6C\n"
                                                "2D AS 3D 4D 2C JH\n"
                                                "AH KH TC JS 2S QH\n"},
                                         Export{"11982",
                                                "Foundations: H-0 C-0 D-0 S-0\n"
                                                "Freecells: - - - -\n"
                                                "AH 3D KD JC 6C JD KC\n"
                                                "AS 3H 6H 5D 2C 7D 8D\n"
                                                "4H QS 5S 5C TH 8H 2S\n"
                                                "AC QC 4D 8C QH 9C 3S\n"
                                                "2D 8S 9H 9D 6D 2H\n"
                                                "6S 7H JH TD TC QD\n"
                                                "TS AD 9S KH 4S 4C\n"
                                                "JS KS 3C 7C 7S 5H\n"}),
                         [](const auto& info) { return "Deal" + info.param.deal; });

// The parameterized cases above run under KnownDeals/ExportCommand, so this plain test of the same
// name forms a suite of its own.
TEST(ExportCommand, WritesTheAskedFreeCells) {
  const CliResult result = RunCli({"export", "5", "--freecells", "2"});
  EXPECT_EQ(result.status, 0);
  // The first line has 28 characters, so its newline is at index 28. Searching from 30 passes it
  // and finds the end of the second line, at 43. The comparison thus covers exactly two lines, and
  // a third free cell would make it fail.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n', 30)), "Foundations: H-0 C-0 D-0 S-0\nFreecells: - -");
  // In turn: no deal, a word that is not a number, two deals, and an option that solve takes but
  // export does not.
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"export"}, {"export", "x"}, {"export", "1", "2"}, {"export", "1", "--max-states", "5"}}) {
    ExpectUsageError(RunCli(words));
  }
}

// The solver answers an exported deal as it answers its number: solved, unsolvable (11982) or
// gave up, with the same moves.
TEST(SolveBoard, AnExportedDealSolvesAsItsNumber) {
  const struct {
    std::string deal;
    std::vector<std::string> cells;  // exported with them; the board brings its cells to solve
    std::vector<std::string> limit;
  } cases[] = {
      {"617", {}, {}},
      {"11982", {}, {}},
      {"5", {"--freecells", "2"}, {}},
      {"617", {}, {"--max-states", "50"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> exportWords{"export", c.deal};
    // The cells go to export and to the solve by number, but not to the solve by board; the limit
    // goes to both solves, or they could stop at different points.
    exportWords.insert(exportWords.end(), c.cells.begin(), c.cells.end());
    const test_support::ScriptFile board(RunCli(exportWords).out);
    std::vector<std::string> byNumberWords{"solve", c.deal};
    byNumberWords.insert(byNumberWords.end(), c.cells.begin(), c.cells.end());
    byNumberWords.insert(byNumberWords.end(), c.limit.begin(), c.limit.end());
    std::vector<std::string> byBoardWords{"solve", "--board", board.Path()};
    byBoardWords.insert(byBoardWords.end(), c.limit.begin(), c.limit.end());
    const CliResult byNumber = RunCli(byNumberWords);
    const CliResult byBoard = RunCli(byBoardWords);
    EXPECT_EQ(byBoard.status, byNumber.status) << c.deal << byBoard.err;
    EXPECT_EQ(byBoard.out, byNumber.out) << c.deal;
  }
  // The loop only shows that both ways agree. These two lines pin the answers themselves, so the
  // cases for unsolvable and gave up can't pass by both being wrong alike.
  EXPECT_EQ(RunCli({"solve", "11982"}).status, 1);
  EXPECT_EQ(RunCli({"solve", "617", "--max-states", "50"}).status, 3);
}

// A solution in the standard notation is a game: read back, it wins; played with --board it
// leaves the table the same moves leave when typed.
TEST(SolveBoard, AGameInTheStandardNotationReadsBackAndReplays) {
  const CliResult solved = RunCli({"solve", "617", "--notation", "standard"});
  // Stops the test here on failure, since everything below cuts up this output.
  ASSERT_EQ(solved.status, 0) << solved.err;
  // With position 0, rfind can match only at the very start, so this checks what the output begins
  // with.
  EXPECT_EQ(solved.out.rfind("Deal: 617\nMoves: ", 0), 0u) << solved.out;
  const test_support::ScriptFile game(solved.out);
  // The file holds the full solution, so the position reached after its moves is already won, with
  // every suit up to the king.
  const CliResult won = RunCli({"solve", "--board", game.Path(), "--notation", "standard"});
  EXPECT_EQ(won.status, 0) << won.err;
  EXPECT_EQ(won.out.rfind("Foundations: H-K C-K D-K S-K\n", 0), 0u) << won.out;

  // The first twenty moves, as a game file and as typed moves.
  const CliResult plain = RunCli({"solve", "617"});
  std::string typed;
  std::size_t at = 0;
  for (int i = 0; i < 20; ++i) {
    const auto end = plain.out.find('\n', at);
    // The + 1 takes the newline along, so each typed move stays on its own line in the script.
    typed += plain.out.substr(at, end + 1 - at);
    at = end + 1;
  }
  const std::string moves = solved.out.substr(solved.out.find("Moves:"));
  std::string first20 = "Deal: 617\nMoves:";
  // Index of the separator just before the next word, at first the space after "Moves:".
  std::size_t word = moves.find(' ');
  for (int i = 0; i < 20; ++i) {
    const auto next = moves.find_first_of(" \n", word + 1);
    first20 += " " + moves.substr(word + 1, next - word - 1);
    // Steps to the separator right before the next word, be it a space or a newline. In "Moves: 7a
    // 5b\n5c" it goes from 6 to 9 to 12, so moves that run on to another line are read as well.
    word = moves.find_first_not_of(" \n", next) - 1;
  }
  const test_support::ScriptFile partial(first20 + "\n");
  // With nothing in the script, the only moves played are those of the board file.
  const test_support::ScriptFile empty("");
  const CliResult byBoard = RunCli({"play", "--board", partial.Path(), "--script", empty.Path()});
  const CliResult byTyping = PlayScript("617", typed);
  EXPECT_EQ(byBoard.status, 0) << byBoard.err;
  EXPECT_EQ(byBoard.err, "");
  EXPECT_EQ(byBoard.out, byTyping.out);
  // Equal outputs alone could mean that neither run played the moves; the count shows that all
  // twenty were made.
  EXPECT_NE(byBoard.out.find("moves: 20\n"), std::string::npos) << byBoard.out;
}

TEST(SolveBoard, RefusesABoardNamingItsFirstFault) {
  // Each error is looked for as a part of stderr, so only the words given here are fixed. In the
  // third case the first 7a is accepted and the second refused, which shows that moves are counted
  // from 1.
  const struct {
    std::vector<std::string> words;
    std::string text;
    std::string error;
  } cases[] = {
      {{"solve", "--board"}, "Freecells: - - - -\nJD KD 2S\n", "no "},
      {{"solve", "--board"}, "JD JD\n", "line 1: JD is already on line 1"},
      {{"play", "--board"}, "Deal: 617\nMoves: 7a 7a\n", "move 2: '7a' is not allowed"},
      {{"play", "--board"}, "Foundations: H-0 C-0 D-0 S-0\n", "no "},
  };
  for (const auto& c : cases) {
    const test_support::ScriptFile board(c.text);
    // A copy, since the case is const and the file's path has to follow --board as the last word.
    auto words = c.words;
    words.push_back(board.Path());
    const CliResult result = RunCli(words);
    ExpectUsageError(result);
    EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
  }
  // A position of its own solves but does not play in the headless game (it deals numbered deals).
  const test_support::ScriptFile position(RunCli({"export", "617"}).out);
  const CliResult played = RunCli({"play", "--board", position.Path()});
  ExpectUsageError(played);
  // The message has to point to the command that does take such a position.
  EXPECT_NE(played.err.find("solve --board"), std::string::npos) << played.err;
  // The rest are refused for their arguments: a deal number together with a board, for solve and
  // for play, a notation that doesn't exist, and a file that can't be opened.
  ExpectUsageError(RunCli({"solve", "617", "--board", position.Path()}));
  ExpectUsageError(RunCli({"solve", "617", "--notation", "fancy"}));
  ExpectUsageError(RunCli({"play", "617", "--board", position.Path()}));
  ExpectUsageError(RunCli({"solve", "--board", "/nonexistent/board.txt"}));
}

TEST(CliHelp, ListsTheBoardCommands) {
  const CliResult result = RunCli({"--help"});
  // These words must appear in the help exactly as written, though anywhere in it, so rewording a
  // usage line means updating this list.
  for (const char* usage : {"export N", "solve N|--board FILE|-", "--notation plain|standard", "--board FILE"}) {
    EXPECT_NE(result.out.find(usage), std::string::npos) << usage;
  }
}

}  // namespace
}  // namespace cli_test
