/*
 * Checks that a table written as text reads back the same, that looser spellings of it are
 * accepted, and that impossible text is refused with a useful message. Tests that expect success
 * go through Read(), which turns a parse error into a test failure and hands back the position.
 * The refusal tests call ReadPosition directly and search its message for a fragment, so changing
 * the wording of the reader's errors can break them.
 */
#include <gtest/gtest.h>

#include <string>

#include "PositionBuilder.h"
#include "RandomPlay.h"
#include "solver/PositionText.h"

namespace {

using solver::Position;
using solver::ReadPosition;
using solver::WritePosition;

// A failed parse marks the test as failed but doesn't stop it: the caller gets a default Position,
// and freeCells keeps the value it had before the call.
Position Read(const std::string& text, int* freeCells = nullptr) {
  std::string error;
  const auto board = ReadPosition(text, error);
  EXPECT_TRUE(board.has_value()) << error << "\n" << text;
  if (!board) return {};
  if (freeCells) *freeCells = board->freeCells;
  return board->position;
}

// Every table met in play (cells, foundations, empty columns, long runs) reads back as written.
TEST(PositionText, PositionsMetInPlayReadBackAsWritten) {
  for (const int cells : {4, 3, 1}) {
    for (const unsigned seed : {1u, 2u, 3u}) {
      PlayRandomly(617 + static_cast<int>(seed), cells, 150, seed,
                   [&](const Position&, const solver::Move&, const Position& after) {
                     int readCells = -1;
                     const std::string text = WritePosition(after, cells);
                     // Compared as text: a position keeps stale cards above its columns' tops.
                     EXPECT_EQ(WritePosition(Read(text, &readCells), cells), text);
                     // Fewer than four cells, all full, is the lenient list of occupied cells: four.
                     const bool allFull = after.EmptyCells(cells) == 0 && cells < 4;
                     // Three cells holding QS, JS and TC are written without a dash, so nothing
                     // tells the reader that the list is complete and it assumes four.
                     EXPECT_EQ(readCells, allFull ? 4 : cells) << text;
                   });
    }
  }
}

TEST(PositionText, WritesFoundationsInHeartsClubsDiamondsSpadesOrder) {
  Position p = Read(WritePosition(Position::FromDealNumber(1), 4));
  EXPECT_EQ(p, Position::FromDealNumber(1));
  // The home counts are stored as diamonds, hearts, clubs, spades, but written hearts first: {12,
  // 11, 13, 10} becomes H-J C-K D-Q S-T. Those 46 cards, four in columns and two in cells make a
  // full deck of 52.
  const Position played = MakePosition({"KS QH", "", "KD", "KH", "", "", "", ""}, {"QS", "", "JS", ""},
                                       {12, 11, 13, 10});
  // An empty column is written as a blank line, which keeps the columns after it in their places;
  // eight column lines follow the two headers.
  EXPECT_EQ(WritePosition(played, 4),
            "Foundations: H-J C-K D-Q S-T\n"
            "Freecells: QS - JS -\n"
            "KS QH\n\nKD\nKH\n\n\n\n\n");
}

// The forms other tools write: colons before columns, 10 for ten, lower case, only the occupied
// cells, runs of spaces, trailing spaces and no header lines at all.
TEST(PositionText, ReadsTheLenientForms) {
  const Position deal1 = Position::FromDealNumber(1);
  // The headers are cut off by length, so this literal must match what WritePosition gives for an
  // untouched deal with four cells, character for character.
  const std::string columns = WritePosition(deal1, 4).substr(std::string("Foundations: H-0 C-0 D-0 S-0\nFreecells: - - - -\n").size());
  std::string colons;
  std::string lower;
  for (char c : columns) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t start = 0;
  // Takes one line per pass, without its newline. The last column is picked up because the text
  // ends with a newline too.
  for (std::size_t end; (end = columns.find('\n', start)) != std::string::npos; start = end + 1) {
    colons += ": " + columns.substr(start, end - start) + "   \r\n";
  }
  std::string tens = columns;
  // The loop ends because 10D no longer contains TD. The other tens keep their T, so one text
  // mixes both spellings.
  for (std::size_t at; (at = tens.find("TD")) != std::string::npos;) tens.replace(at, 2, "10D");
  EXPECT_EQ(Read(columns), deal1);
  EXPECT_EQ(Read(colons), deal1);
  EXPECT_EQ(Read(lower), deal1);
  EXPECT_EQ(Read(tens), deal1);
  // Foundations that aren't listed count as empty, and so do the cells when nothing follows the
  // label.
  EXPECT_EQ(Read("foundations: s-0\nFreecells:\n" + columns), deal1);

  // A Freecells line of cards only: four cells, filled from the first.
  const Position withCells = MakePosition({"KS QH", "", "KD", "KH", "", "", "", ""}, {"QS", "JS", "", ""},
                                          {12, 11, 13, 10});
  int cells = 0;
  // Only four column lines are given; the columns left out at the end read as empty.
  EXPECT_EQ(Read("Foundations: H-J C-K D-Q S-T\nFreecells:   QS    JS  \nKS QH\n\nKD\nKH\n", &cells), withCells);
  EXPECT_EQ(cells, 4);
  // A dash makes the line a complete list of cells, so three entries mean three cells.
  EXPECT_EQ(Read("Foundations: H-J C-K D-Q S-T\nFreecells: QS JS -\nKS QH\n\nKD\nKH\n", &cells), withCells);
  EXPECT_EQ(cells, 3);
}

// The name becomes part of the test's name, so it must be unique and free of spaces and hyphens.
struct Refusal {
  const char* name;
  std::string text;
  std::string error;  // what the message must contain
};

class PositionTextRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(PositionTextRefusal, NamesTheFirstFault) {
  std::string error;
  EXPECT_FALSE(ReadPosition(GetParam().text, error).has_value());
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

const std::string kDeal1 = WritePosition(Position::FromDealNumber(1), 4);
// Changes the first match only. The fragment must occur in the text, because replace throws
// std::out_of_range when find returns npos.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PositionTextRefusal,
    testing::Values(
        Refusal{"NotACard", Replaced(kDeal1, "KD", "KX"), "line 3: 'KX' is not a card"},
        Refusal{"OneIsNoRank", Replaced(kDeal1, "KD", "1D"), "'1D' is not a card"},
        Refusal{"Twice", Replaced(kDeal1, "KD", "JD"), "line 3: JD is already on line 3"},
        Refusal{"FirstOfTwoFaults", Replaced(Replaced(kDeal1, "6S", "6X"), "TC", "JD"), "line 3: '6X'"},
        Refusal{"Missing", Replaced(kDeal1, " KD", ""), "no KD"},
        Refusal{"HomeAndTable", Replaced(kDeal1, "H-0", "H-2"), "line 5: 2H is already on line 1"},
        Refusal{"BadFoundation", Replaced(kDeal1, "H-0", "H5"), "'H5' is not a foundation"},
        Refusal{"FoundationTwice", Replaced(kDeal1, "C-0", "H-0"), "the H foundation is listed twice"},
        Refusal{"FiveCells", Replaced(kDeal1, "- - - -", "- - - - -"), "5 free cells"},
        Refusal{"NineColumns", kDeal1 + "AS\n", "line 11: more than 8 columns"},
        // Found by fuzzing: the second line's cards took the cells the first had filled.
        Refusal{"SecondFreecells", Replaced(kDeal1, "Freecells: - - - -\n", "Freecells: - - - -\nFreecells: - -\n"),
                "line 3: a second Freecells: line"},
        Refusal{"SecondFoundations", "Foundations: H-0\n" + kDeal1, "line 2: a second Foundations: line"},
        Refusal{"Unreachable", "Freecells: - - - -\nJD KD 2S 4C 3S 6D 6S 2D KC KS\n5C TD 8S 9C\n9H 9S 9D TS 4S 8D 2H\n"
                               "JC 5S QD QH TH QS 6H\n5D AD JS 4H 8H 6C\n7H QC AS AC 2C 3D\n7C KH AH 4D JH 8C\n"
                               "5H 3H 3C 7S 7D TC\n",
                "column 1 can't be reached by the rules: 9 cards lie under its top run"}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds 26 different cards in one column. By the rules the longest possible has 19: six dealt
// cards under a king, then the run down to the ace.
TEST(PositionText, RefusesAColumnLongerThanAnyGame) {
  std::string column;
  for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"}) {
    column += std::string(rank) + "S " + rank + "H ";
  }
  std::string error;
  EXPECT_FALSE(ReadPosition(column, error).has_value());
  EXPECT_NE(error.find("longer than a game can make it"), std::string::npos) << error;
}

}  // namespace
