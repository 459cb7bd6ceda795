/*
 * Checks which move GetHints offers for a given table, and when the engine reports the game as won
 * or ready to be completed. Tests lay out columns, foundations and free cells, then bring the card
 * locks into a known state with Relock or UnlockAll before they ask. The locks depend on the
 * capacity, so a change to the free cells calls for another Relock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "support/RulesTable.h"

namespace rules_test {
namespace {

using SolitaireEngine::ContractCommand;
using SolitaireEngine::State;

class Hints : public RulesTable {
 protected:
  std::vector<ContractCommand> HintList() { return engine->GetHints(); }
  static ContractCommand Move(int from, int to) { return ContractCommand(State::Move, from, to); }
};

TEST_F(Hints, AColumnTopOntoAFoundationComesBeforeAnAce) {
  Foundation(2, 1);
  // The ace lies in an earlier column than 2C, so the expected result cannot come from column
  // order alone.
  Column(0, {"KH", "AH"});
  Column(4, {"KD", "2C"});
  EXPECT_THAT(HintList(), testing::ElementsAre(Move(Id("2C"), Id("AC"))));
  EXPECT_FALSE(Card("AH").Hide()) << "the ace search did not run";
}

TEST_F(Hints, AnAceOnAColumnTopGoesToItsFoundation) {
  Column(2, {"KH", "QS"});
  Column(7, {"KD", "AS"});
  EXPECT_THAT(HintList(), testing::ElementsAre(Move(Id("AS"), FoundationId(3))));
  // Asking for the hint has a side effect: the ace it names is left hidden.
  EXPECT_TRUE(Card("AS").Hide());
}

TEST_F(Hints, ARunMovesWithItsCardsWhenTheCapacityAllows) {
  // 8H does not follow 2C, so the movable run is 8H, 7S, 6D: three cards against a capacity of
  // five.
  Column(0, {"2C", "8H", "7S", "6D"});
  Column(1, {"9C"});
  FillColumns(2);  // four empty free cells: capacity 5
  Relock();
  EXPECT_THAT(HintList(), testing::ElementsAre(Move(Id("8H"), Id("9C"))));
}

TEST_F(Hints, ARunLongerThanTheCapacityIsLockedAndAnotherMoveIsOffered) {
  ClearTable(1);
  Column(0, {"2C", "8H", "7S", "6D"});
  Column(1, {"9C"});
  FillColumns(2);  // one empty free cell, no empty column: capacity 2
  Relock();
  // The three-card run exceeds the capacity of two. The lock has to be there first, or the hint
  // below would prove nothing about locked runs.
  ASSERT_TRUE(Card("8H").Hide());
  EXPECT_THAT(HintList(), testing::ElementsAre(Move(Id("6D"), kFreeCells[0])));
}

TEST_F(Hints, ACardIsNeverHintedOntoItsOwnColumn) {
  Column(0, {"8D", "2C", "9C"});  // 8D fits the 9C above it
  FillColumns(1);
  // 8D would be locked because 2C does not follow it. Unlocking it leaves the own-column rule as
  // the one thing that keeps 8D from being offered onto 9C.
  UnlockAll();
  const auto hints = HintList();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].idFrom, Id("9C")) << "the top card to a free cell";
  EXPECT_THAT(hints[0].idTo, testing::AnyOfArray(kFreeCells));
}

TEST_F(Hints, WithNoMoveATopCardGoesToAFreeCellFirst) {
  ClearTable(1);
  Column(0, {"5S"});
  FillColumns(2);  // column 1 stays empty
  EXPECT_THAT(HintList(), testing::ElementsAre(Move(Id("5S"), kFreeCells[0])));
}

TEST_F(Hints, WithNoFreeCellATopCardGoesToAnyEmptyColumn) {
  ClearTable(0);
  Column(0, {"5S"});
  FillColumns(4);  // columns 1 to 3 empty
  std::set<int> targets;
  // The target varies from call to call, so the test collects many answers. If the three columns
  // are equally likely, the chance that 64 calls miss one of them is about 3 x (2/3)^64, far below
  // one in a billion.
  for (int i = 0; i < 64; ++i) {
    const auto hints = HintList();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].idFrom, Id("5S"));
    targets.insert(hints[0].idTo);
  }
  EXPECT_EQ(targets, (std::set<int>{ColumnId(1), ColumnId(2), ColumnId(3)}));
}

TEST_F(Hints, AFreeCellCardIsNeverHinted) {
  ClearTable(1);
  Foundation(2, 1);
  FreeCell(0, "2C");
  Column(0, {"3H"});
  FillColumns(1);
  // Both moves are legal for 2C, so the empty hint list shows that free-cell cards are left out as
  // a source and not that they lack a target.
  ASSERT_TRUE(engine->CanAttach(Id("2C"), Id("AC")));
  ASSERT_TRUE(engine->CanAttach(Id("2C"), Id("3H")));
  EXPECT_THAT(HintList(), testing::IsEmpty());
}

TEST_F(Hints, AnEmptyTableHasNoHint) { EXPECT_THAT(HintList(), testing::IsEmpty()); }

using Completion = RulesTable;

TEST_F(Completion, TheGameIsWonWhenAllFourFoundationsEndInAKing) {
  // Spades stop at the queen, which gives 3 x 13 + 12 = 51 cards, and the king of spades waits in
  // a column.
  for (int suit = 0; suit < 4; ++suit) Foundation(suit, suit == 3 ? 12 : 13);
  Column(0, {"KS"});
  EXPECT_FALSE(engine->IsComplete()) << "51 cards home";
  ClearTable();
  for (int suit = 0; suit < 4; ++suit) Foundation(suit, 13);
  EXPECT_TRUE(engine->IsComplete());
}

TEST_F(Completion, IsOfferedWhenEveryColumnIsOneMovableRun) {
  Column(0, {"KS", "QH", "JC"});
  Column(1, {"9D"});
  Relock();
  EXPECT_TRUE(engine->IsCommunityHasAllOpenCard());

  // Column adds to what already lies there, so 4C lands on top of 9D.
  Column(1, {"4C"});
  Relock();
  EXPECT_FALSE(engine->IsCommunityHasAllOpenCard()) << "9D lies under a card it does not take";
}

// The dimming pass runs a moment after each attach (3 s after a deal's first); until then no
// card is locked, and the columns alone must say whether they are in sequence.
TEST_F(Completion, IsNotOfferedOnColumnsOutOfSequenceWhoseLocksLagBehind) {
  Column(0, {"KS", "QH", "4C"});
  Column(1, {"9D"});
  UnlockAll();
  EXPECT_FALSE(engine->IsCommunityHasAllOpenCard());
  ClearTable();
  Column(0, {"KS", "QH", "JC"});
  Column(1, {"9D"});
  UnlockAll();
  EXPECT_TRUE(engine->IsCommunityHasAllOpenCard());
}

TEST_F(Completion, WaitsUntilTheCapacityCarriesTheLongestRun) {
  ClearTable(2);
  Column(0, {"9S", "8H", "7S", "6H", "5S"});
  // No column is left empty, so two free cells give 2 + 1 = 3, too few for the run of five.
  FillColumns(1);  // capacity 3
  Relock();
  EXPECT_FALSE(engine->IsCommunityHasAllOpenCard());
  // Showing the other two cells raises the capacity to 4 + 1 = 5, exactly the run length. The
  // Relock that follows is needed for the locks to reflect it.
  for (auto* cell : view->freeCellStacks) cell->GetNode().SetActive(true);  // capacity 5
  Relock();
  EXPECT_TRUE(engine->IsCommunityHasAllOpenCard());
}

}  // namespace
}  // namespace rules_test
