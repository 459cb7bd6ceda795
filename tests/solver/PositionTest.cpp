#include <gtest/gtest.h>

#include "PositionBuilder.h"
#include "engine/FreeCellDeals.h"
#include "solver/AutoPlay.h"
#include "solver/Move.h"
#include "solver/Position.h"

namespace {

using solver::Move;
using solver::Place;
using solver::Position;

TEST(PositionTest, DealPutsCardKOnColumnKMod8BottomToTop) {
  const auto deal = SolitaireEngine::FreeCellDeals::GetDeal(1);
  const Position p = Position::FromDeal(deal);
  EXPECT_EQ(p.heights[0], 7);
  EXPECT_EQ(p.heights[7], 6);
  EXPECT_EQ(p.columns[0][0], deal[0].id);
  EXPECT_EQ(p.columns[1][0], deal[1].id);
  EXPECT_EQ(p.columns[0][1], deal[8].id);
  EXPECT_EQ(p.Top(7), deal[47].id);
  EXPECT_EQ(p.Top(3), deal[51].id);
}

TEST(PositionTest, CapacityDoublesPerEmptyColumnButNotTheTargetOne) {
  struct Case {
    int cells, columns;
    bool toEmpty;
    int expected;
  };
  const Case cases[] = {{0, 0, false, 1}, {4, 0, false, 5}, {2, 1, false, 6}, {2, 1, true, 3},
                        {4, 2, false, 20}, {4, 2, true, 10}, {0, 3, true, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(Position::Capacity(c.cells, c.columns, c.toEmpty), c.expected)
        << c.cells << " cells, " << c.columns << " columns, to empty " << c.toEmpty;
  }
}

// Column 1 holds a run 9H 8S 7D 6C on a king; column 2 ends in a black ten; column 3 is empty.
class RunMoveTest : public ::testing::Test {
 protected:
  Position p = MakePosition({"KD 9H 8S 7D 6C", "2D TS", "", "3H", "4S", "5S", "6S", "7S"}, {"AC", "AH"});
};

TEST_F(RunMoveTest, ARunMovesWithinTheCapacity) {
  // Two cells free of four, one empty column: (2 + 1) * 2 = 6 onto a card.
  EXPECT_TRUE(p.IsLegal({Place::Column(0), Place::Column(1), 4}, 4));
  // Onto the empty column the capacity is 3, and a partial run must start on a fitting card.
  EXPECT_TRUE(p.IsLegal({Place::Column(0), Place::Column(2), 3}, 4));
  EXPECT_FALSE(p.IsLegal({Place::Column(0), Place::Column(2), 4}, 4));
  // With only the two occupied cells in play: two cards onto a card, one onto the empty column.
  EXPECT_FALSE(p.IsLegal({Place::Column(0), Place::Column(1), 4}, 2));
  EXPECT_FALSE(p.IsLegal({Place::Column(0), Place::Column(2), 2}, 2));
  EXPECT_TRUE(p.IsLegal({Place::Column(0), Place::Column(2), 1}, 2));
}

TEST_F(RunMoveTest, TargetsMustFitAndSourcesMustBeRuns) {
  EXPECT_FALSE(p.IsLegal({Place::Column(0), Place::Column(1), 1}, 4));      // 6C on TS
  EXPECT_FALSE(p.IsLegal({Place::Column(0), Place::Column(2), 5}, 4));      // KD is not in the run
  EXPECT_FALSE(p.IsLegal({Place::Column(0), Place::Home(), 1}, 4));         // 6C is not next home
  EXPECT_TRUE(p.IsLegal({Place::Cell(0), Place::Home(), 1}, 4));            // AC is
  EXPECT_FALSE(p.IsLegal({Place::Column(0), Place::Cell(1), 1}, 4));        // cell b is taken
  EXPECT_TRUE(p.IsLegal({Place::Column(0), Place::Cell(2), 1}, 4));
  EXPECT_FALSE(p.IsLegal({Place::Column(0), Place::Cell(2), 1}, 2));        // only two cells in play
  EXPECT_FALSE(p.IsLegal({Place::Column(2), Place::Cell(2), 1}, 4));        // nothing to move
  EXPECT_FALSE(p.IsLegal({Place::Column(0), Place::Column(0), 1}, 4));
}

TEST_F(RunMoveTest, ApplyMovesTheCardsInOrder) {
  ASSERT_TRUE(p.TryApply({Place::Column(0), Place::Column(1), 4}, 4));
  EXPECT_EQ(p.heights[0], 1);
  EXPECT_EQ(p.heights[1], 6);
  EXPECT_EQ(p.Top(1), CardFromText("6C"));
  EXPECT_EQ(p.columns[1][2], CardFromText("9H"));
  EXPECT_FALSE(p.TryApply({Place::Column(2), Place::Home(), 1}, 4));
}

TEST(AutoPlayTest, PlaysCardsThatNothingCouldStillUse) {
  // 4C may go: both red threes are home. Then both black fours are home, so 5D and 5H follow.
  Position p = MakePosition({"5D", "5H"}, {"4C"}, {4, 4, 3, 4});
  solver::AutoPlay::Run(p, 4);
  EXPECT_EQ(p.home, (std::array<std::uint8_t, 4>{5, 5, 4, 4}));
  EXPECT_EQ(p.cells[0], 0);
}

TEST(AutoPlayTest, KeepsCardsThatAnotherCardCouldStillGoOn) {
  // The 4S is still out and could be put on either red five, so they stay.
  Position p = MakePosition({"5D", "5H"}, {"4C"}, {4, 4, 3, 2});
  solver::AutoPlay::Run(p, 4);
  EXPECT_EQ(p.home, (std::array<std::uint8_t, 4>{4, 4, 4, 2}));
  EXPECT_EQ(p.heights[0], 1);
  EXPECT_EQ(p.heights[1], 1);
}

TEST(AutoPlayTest, TwosGoAsSoonAsTheirAceIsHome) {
  Position p = MakePosition({"3D", "2C"}, {}, {2, 0, 1, 0});
  std::vector<Move> played;
  solver::AutoPlay::Run(p, 4, &played);
  // The 3D waits: the 2S is still out.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], (Move{Place::Column(1), Place::Home(), 1}));
  EXPECT_EQ(p.heights[0], 1);
}

TEST(MoveTextTest, FormatsAndParsesEveryKindOfPlace) {
  struct Case {
    Move move;
    const char* text;
  };
  const Case cases[] = {{{Place::Column(0), Place::Cell(3), 1}, "1 d 1"},
                        {{Place::Cell(0), Place::Column(7), 1}, "a 8 1"},
                        {{Place::Column(4), Place::Column(2), 5}, "5 3 5"},
                        {{Place::Cell(2), Place::Home(), 1}, "c h 1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.move.ToString(), c.text);
    EXPECT_EQ(Move::Parse(c.text), c.move);
  }
  for (const char* bad : {"", "1 2", "9 1 1", "1 e 1", "1 2 0", "1 2 x", "1 2 1 extra", "h 1 1x"}) {
    EXPECT_FALSE(Move::Parse(bad).has_value()) << bad;
  }
}

}  // namespace
