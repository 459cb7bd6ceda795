/*
 * Asks the engine's CanAttach whether a card may be dropped on a card, a foundation, a column or a
 * free cell, and checks the yes or no. Each test first lays out a table with the fixture's
 * helpers, where the last name given to Column is the top card, and then asks. The LongRun tests
 * add the capacity limit: they lay one six-card run, vary the free cells and empty columns, and
 * read back the warnings recorded in hud.shown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "support/RulesTable.h"
#include "engine/Logic.h"
#include "table/BlinkEffect.h"

namespace rules_test {
namespace {

using DropRules = RulesTable;

TEST_F(DropRules, AnAceGoesOnlyOnTheFoundationOfItsSuit) {
  // Listed in foundation order (diamonds, hearts, clubs, spades), so the suit index is also the
  // index of the one foundation that must accept the ace.
  const std::string aces[4] = {"AD", "AH", "AC", "AS"};
  for (int suit = 0; suit < 4; ++suit) Column(suit, {aces[suit]});
  for (int suit = 0; suit < 4; ++suit) {
    for (int foundation = 0; foundation < 4; ++foundation) {
      EXPECT_EQ(engine->CanAttach(Id(aces[suit]), FoundationId(foundation)), suit == foundation)
          << aces[suit] << " onto " << FoundationId(foundation);
    }
  }
}

TEST_F(DropRules, AFoundationTakesTheNextCardOfItsSuitOnly) {
  Foundation(1, 1);  // the ace of hearts
  Column(0, {"2H"});
  Column(1, {"3H"});
  Column(2, {"2D"});
  Column(3, {"KS", "2S"});
  EXPECT_TRUE(engine->CanAttach(Id("2H"), Id("AH")));
  EXPECT_FALSE(engine->CanAttach(Id("3H"), Id("AH")));
  EXPECT_FALSE(engine->CanAttach(Id("2D"), Id("AH")));
  EXPECT_FALSE(engine->CanAttach(Id("2S"), Id("AH")));
  EXPECT_FALSE(engine->CanAttach(Id("KS"), FoundationId(3))) << "only an ace starts a foundation";
}

TEST_F(DropRules, AFoundationCardIsNeverBuiltOnLikeAColumn) {
  Foundation(1, 11);  // hearts up to the jack
  // The ten of spades fits a red jack by rank and colour, so the refusal on the jack of hearts can
  // only come from that jack lying on a foundation.
  Column(0, {"TS"});
  Column(1, {"JD"});
  EXPECT_FALSE(engine->CanAttach(Id("TS"), Id("JH")));
  EXPECT_TRUE(engine->CanAttach(Id("TS"), Id("JD"))) << "the same card on a red jack of a column";
}

TEST_F(DropRules, ColumnsBuildDownInAlternatingColours) {
  Column(0, {"9C"});
  Column(1, {"8H"});
  Column(2, {"8S"});
  Column(3, {"7D"});
  EXPECT_TRUE(engine->CanAttach(Id("8H"), Id("9C")));
  EXPECT_FALSE(engine->CanAttach(Id("8S"), Id("9C"))) << "same colour";
  EXPECT_FALSE(engine->CanAttach(Id("7D"), Id("9C"))) << "two ranks apart";
  EXPECT_FALSE(engine->CanAttach(Id("9C"), Id("8H"))) << "building up";
}

TEST_F(DropRules, ACardCarryingOthersNeverGoesToAFreeCell) {
  Column(0, {"8H", "7S"});
  EXPECT_FALSE(engine->CanAttach(Id("8H"), kFreeCells[0]));
  EXPECT_TRUE(engine->CanAttach(Id("7S"), kFreeCells[0]));
}

TEST_F(DropRules, AFreeCellHoldsOneCardAndOnlyWhenShown) {
  // Leaves cells 0 and 1 in play, which makes index 2 the first cell that is not shown.
  ClearTable(2);
  FreeCell(0, "5D");
  Column(0, {"9S"});
  EXPECT_FALSE(engine->CanAttach(Id("9S"), kFreeCells[0])) << "held";
  EXPECT_TRUE(engine->CanAttach(Id("9S"), kFreeCells[1]));
  EXPECT_FALSE(engine->CanAttach(Id("9S"), kFreeCells[2])) << "not in play";
}

TEST_F(DropRules, AnEmptyColumnTakesAnyRunThatFits) {
  Column(0, {"9S", "8H"});
  EXPECT_TRUE(engine->CanAttach(Id("9S"), ColumnId(3)));
  EXPECT_TRUE(engine->CanAttach(Id("8H"), ColumnId(3)));
  EXPECT_FALSE(engine->CanAttach(Id("8H"), ColumnId(0))) << "a column that holds cards is no empty base";
}

// Six cards 9S..4H in sequence on a card they don't follow, and a red ten to put them on.
class LongRun : public RulesTable {
 protected:
  void LayOut(int shownFreeCells, int heldFreeCells, int emptyColumns) {
    ClearTable(shownFreeCells);
    const std::string held[4] = {"2C", "3C", "4C", "5C"};
    for (int i = 0; i < heldFreeCells; ++i) FreeCell(i, held[i]);
    // 9S does not follow 2D, so the run starts at 9S and counts six cards whatever lies below it.
    Column(0, {"2D", "9S", "8H", "7S", "6H", "5S", "4H"});
    Column(1, {"TD"});
    // Filling starts at this column, so the empty ones begin at column 2. With emptyColumns = 1,
    // column 2 stays empty and filling starts at column 3.
    FillColumns(2 + emptyColumns);
    // Forgets anything recorded during set-up, so the tests see only the warnings their own
    // CanAttach calls raise.
    hud.shown.clear();
  }
  // The pair is the run length, then the capacity; nullopt means that nothing was raised since the
  // last clear.
  std::optional<std::pair<int, int>> LastWarning() const {
    if (hud.shown.empty()) return std::nullopt;
    return hud.shown.back();
  }
  bool FreeCellsBlink() const {
    for (auto* slot : view->freeCellStacks) {
      if (slot->GetNode().ActiveSelf() && slot->blinkEffect->IsShown()) return true;
    }
    return false;
  }
};

TEST_F(LongRun, TooLongForTheCapacityIsRefusedWithTheMessage) {
  LayOut(4, 2, 0);  // two empty free cells, no empty column: capacity 3
  EXPECT_FALSE(engine->CanAttach(Id("9S"), Id("TD")));
  ASSERT_EQ(hud.shown.size(), 1u);
  EXPECT_EQ(hud.shown[0], std::make_pair(6, 3));
  EXPECT_EQ(SolitaireEngine::Logic::CapacityMessage(6, 3),
            "You are trying to move <color=red>6</color> cards.You only have enough free space to move "
            "<color=red>3</color> cards.");
  EXPECT_TRUE(FreeCellsBlink());
}

TEST_F(LongRun, TheCapacityCountsEmptyFreeCellsAndEmptyColumns) {
  struct Case {
    int shown, held, emptyColumns;
    int ontoCard;    // capacity onto a card
    int intoColumn;  // capacity into an empty column; 0 when there is none
  };
  // The capacity is the empty free cells plus one, doubled for each empty column, and a column
  // that is itself the target does not count. For {4, 3, 1} that is 1 + 1 = 2, so 4 onto a card
  // and 2 into the column. For {2, 0, 2} it is 3, so 12 onto a card and 6 into a column, which
  // just fits the run.
  const Case cases[] = {
      {4, 4, 0, 1, 0}, {4, 2, 0, 3, 0}, {4, 0, 0, 5, 0}, {4, 0, 1, 10, 5}, {4, 3, 1, 4, 2}, {2, 0, 2, 12, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shown << " shown, " << c.held << " held, " << c.emptyColumns << " empty");
    LayOut(c.shown, c.held, c.emptyColumns);
    // The run 9S..4H is six cards: it moves exactly when the capacity is 6 or more.
    EXPECT_EQ(engine->CanAttach(Id("9S"), Id("TD")), c.ontoCard >= 6);
    if (c.ontoCard < 6) {
      EXPECT_EQ(LastWarning(), std::make_optional(std::make_pair(6, c.ontoCard)));
    }
    if (c.intoColumn == 0) continue;
    // Without this, a warning left from the drop onto TD could pass for one from the drop into the
    // column.
    hud.shown.clear();
    EXPECT_EQ(engine->CanAttach(Id("9S"), ColumnId(2)), c.intoColumn >= 6);
    if (c.intoColumn < 6) {
      EXPECT_EQ(LastWarning(), std::make_optional(std::make_pair(6, c.intoColumn)));
    }
  }
}

TEST_F(LongRun, AFittingRunRaisesNoWarning) {
  LayOut(4, 0, 1);  // 5 x 2 onto a card
  EXPECT_TRUE(engine->CanAttach(Id("9S"), Id("TD")));
  EXPECT_TRUE(hud.shown.empty());
  EXPECT_FALSE(FreeCellsBlink());
}

TEST_F(LongRun, OnlyACapacityRefusalWarns) {
  // With capacity 3, both runs below are too long as well (five and six cards), yet the rank and
  // the free-cell rule refuse them without a warning. Cell 3 is shown and empty, since only cells
  // 0 and 1 are held.
  LayOut(4, 2, 0);
  EXPECT_FALSE(engine->CanAttach(Id("8H"), Id("TD")));  // wrong rank
  EXPECT_FALSE(engine->CanAttach(Id("9S"), kFreeCells[3]));
  EXPECT_TRUE(hud.shown.empty());
}

}  // namespace
}  // namespace rules_test
