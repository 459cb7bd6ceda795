#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/RulesTable.h"
#include "control/solve/TablePosition.h"

namespace rules_test {
namespace {

using control::TablePosition;
using solver::Move;
using solver::Place;

// The whole deck on the real table: diamonds home to the five, the king of spades and the queen
// of hearts in free cells, the rest over the columns (column 3 empty).
class TablePositionTest : public RulesTable {
 protected:
  // last: cards laid at the end, so they end up on top of column 8, the last one topmost.
  void LayDeck(int shownFreeCells = 4, const std::vector<std::string>& last = {}) {
    ClearTable(shownFreeCells);
    Foundation(0, 5);
    FreeCell(0, "KS");
    FreeCell(1, "QH");
    std::vector<std::string> rest;
    const std::string ranks = "A23456789TJQK";
    for (const char suit : std::string("DHCS")) {
      for (const char rank : ranks) {
        const std::string name{rank, suit};
        if ((suit == 'D' && ranks.find(rank) < 5) || name == "KS" || name == "QH") continue;
        if (std::find(last.begin(), last.end(), name) == last.end()) rest.push_back(name);
      }
    }
    rest.insert(rest.end(), last.begin(), last.end());
    std::size_t next = 0;
    for (int column = 0; column < 8; ++column) {
      if (column == 3) continue;
      std::vector<std::string> pile;
      for (int i = 0; i < 7 && next < rest.size(); ++i) pile.push_back(rest[next++]);
      if (column == 7) pile.insert(pile.end(), rest.begin() + static_cast<long>(next), rest.end());
      columns[column] = pile;
      Column(column, pile);
    }
  }
  std::vector<std::string> columns[8];
};

TEST_F(TablePositionTest, ReadsTheTableAsItLies) {
  LayDeck();
  const auto read = TablePosition::Read(*view);
  ASSERT_TRUE(read.has_value());
  const solver::Position& p = read->Position();
  EXPECT_EQ(read->FreeCells(), 4);
  EXPECT_EQ(p.home[0], 5);
  EXPECT_EQ(p.home[1] + p.home[2] + p.home[3], 0);
  EXPECT_EQ(p.cells[0], Id("KS"));
  EXPECT_EQ(p.cells[1], Id("QH"));
  EXPECT_EQ(p.cells[2], 0);
  EXPECT_EQ(p.heights[3], 0);
  for (int c = 0; c < 8; ++c) {
    ASSERT_EQ(p.heights[c], columns[c].size()) << "column " << c + 1;
    for (std::size_t i = 0; i < columns[c].size(); ++i) EXPECT_EQ(p.columns[c][i], Id(columns[c][i]));
  }
}

TEST_F(TablePositionTest, CountsOnlyTheFreeCellsInPlay) {
  LayDeck(3);
  const auto read = TablePosition::Read(*view);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->FreeCells(), 3);
}

TEST_F(TablePositionTest, ATableWithoutTheWholeDeckIsNoPosition) {
  ClearTable();
  Column(0, {"KS", "QH"});
  EXPECT_FALSE(TablePosition::Read(*view).has_value());
}

// Each solver move becomes the ids the rules take: the card that moves and the card it goes onto,
// or the pile base of an empty place.
TEST_F(TablePositionTest, MovesBecomeTheCardAndWhatItGoesOnto) {
  LayDeck();
  auto read = TablePosition::Read(*view);
  ASSERT_TRUE(read.has_value());
  const int top8 = Id(columns[7].back());
  struct Case {
    Move move;
    int card;
    int target;
  };
  // Played in turn, each on the position the one before left.
  const Case cases[] = {
      {{Place::Cell(0), Place::Column(3), 1}, Id("KS"), ColumnId(3)},
      {{Place::Cell(1), Place::Column(3), 1}, Id("QH"), Id("KS")},
      {{Place::Column(7), Place::Cell(2), 1}, top8, kFreeCells[2]},
  };
  for (const Case& c : cases) {
    const auto step = read->Play(c.move);
    ASSERT_TRUE(step.has_value()) << c.move.ToString();
    EXPECT_EQ(step->idFrom, c.card) << c.move.ToString();
    EXPECT_EQ(step->idTo, c.target) << c.move.ToString();
  }
  // A move the rules refuse gives nothing and leaves the position as it was.
  const solver::Position before = read->Position();
  EXPECT_FALSE(read->Play({Place::Cell(3), Place::Column(0), 1}).has_value());
  EXPECT_FALSE(read->Play({Place::Cell(3), Place::Home(), 1}).has_value());
  EXPECT_EQ(read->Position(), before);
}

TEST_F(TablePositionTest, HomeIsTheTopCardOfTheSuitOrItsEmptyFoundation) {
  LayDeck(4, {"AH", "6D"});
  auto read = TablePosition::Read(*view);
  ASSERT_TRUE(read.has_value());
  const Move home{Place::Column(7), Place::Home(), 1};
  const auto six = read->Play(home);
  ASSERT_TRUE(six.has_value());
  EXPECT_EQ(six->idFrom, Id("6D"));
  EXPECT_EQ(six->idTo, Id("5D"));
  const auto ace = read->Play(home);
  ASSERT_TRUE(ace.has_value());
  EXPECT_EQ(ace->idFrom, Id("AH"));
  EXPECT_EQ(ace->idTo, FoundationId(1));
}

}  // namespace
}  // namespace rules_test
