/*
 * Checks where a tapped card may go: FindAllPlaces lists the targets of the best kind available,
 * and GetBetterPlace picks one of them or gives -1. The order of preference is foundation, card on
 * a column, free cell, then the leftmost empty column. A target is the id of the card to land on,
 * or the container's id when that is empty. Tests lay out a table with the fixture's helpers and
 * then ask for places; one test checks that the store itself refuses the same illegal moves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "support/RulesTable.h"

namespace rules_test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class TapPlaces : public RulesTable {
 protected:
  std::vector<int> Places(const std::string& card) { return engine->logic.FindAllPlaces(Id(card)); }
  // Gathers the distinct answers of repeated calls, because the choice between equally good places
  // may vary from call to call.
  std::set<int> TapTargets(const std::string& card, int taps) {
    std::set<int> seen;
    for (int i = 0; i < taps; ++i) seen.insert(engine->GetBetterPlace(Id(card)));
    return seen;
  }
};

TEST_F(TapPlaces, AnAceGoesToItsFoundationAndNowhereElse) {
  const std::string aces[4] = {"AD", "AH", "AC", "AS"};
  const std::string kings[4] = {"KD", "KH", "KC", "KS"};
  // Each ace lies open on the king of its suit, and with no foundation started the target is the
  // foundation's own id.
  for (int suit = 0; suit < 4; ++suit) Column(suit, {kings[suit], aces[suit]});
  for (int suit = 0; suit < 4; ++suit) {
    EXPECT_THAT(Places(aces[suit]), ElementsAre(FoundationId(suit))) << aces[suit];
    EXPECT_EQ(engine->GetBetterPlace(Id(aces[suit])), FoundationId(suit));
    EXPECT_TRUE(Card(aces[suit]).Hide()) << "locked until it has moved";
  }
}

TEST_F(TapPlaces, AnAceAlreadyHomeStaysThere) {
  // The arguments are the suit and the highest rank already home, so this puts just the ace of
  // spades on its foundation.
  Foundation(3, 1);
  EXPECT_FALSE(engine->HasBetterPlace(Id("AS")));
  EXPECT_EQ(engine->GetBetterPlace(Id("AS")), -1);
}

TEST_F(TapPlaces, AFoundationComesBeforeEveryOtherPlace) {
  Foundation(0, 4);
  Column(0, {"6S", "5D"});
  Column(1, {"6C"});
  // The foundation has cards, so it is named by its top card, the four of diamonds. The six of
  // clubs would take the five as well but is left out of the list.
  EXPECT_THAT(Places("5D"), ElementsAre(Id("4D")));
  EXPECT_TRUE(Card("5D").Hide());
}

TEST_F(TapPlaces, AFoundationPlaceTakesTheCardOffTheAutomaticMoves) {
  Foundation(0, 4);
  Column(0, {"5D"});
  Column(1, {"6C"});
  // The list holds pointers to the table's cards. Only the tapped five may leave it; the six has
  // to stay.
  view->cardItemAutoMove = {&Card("5D"), &Card("6C")};
  engine->GetBetterPlace(Id("5D"));
  EXPECT_EQ(view->cardItemAutoMove.size(), 2u) << "only while automatic completion runs";
  view->activeAutoMove = true;
  engine->GetBetterPlace(Id("5D"));
  EXPECT_THAT(view->cardItemAutoMove, ElementsAre(&Card("6C")));
}

TEST_F(TapPlaces, AColumnCardComesBeforeFreeCellsAndEmptyColumns) {
  Column(0, {"2D", "7H"});
  Column(1, {"8C"});
  EXPECT_THAT(Places("7H"), ElementsAre(Id("8C")));
}

TEST_F(TapPlaces, AQueenFittingTwoKingsGoesToEither) {
  Column(0, {"2D", "QH"});
  Column(3, {"KS"});
  Column(5, {"KC"});
  EXPECT_THAT(Places("QH"), UnorderedElementsAre(Id("KS"), Id("KC")));
  // With an even choice, 64 calls would miss one of the two kings about once in 2^63 runs.
  EXPECT_EQ(TapTargets("QH", 64), (std::set<int>{Id("KS"), Id("KC")}));
}

TEST_F(TapPlaces, FreeCellsComeBeforeEmptyColumns) {
  // The argument is the number of free cells on the table. Of these three the middle one is taken,
  // which leaves indexes 0 and 2.
  ClearTable(3);
  FreeCell(1, "2C");
  Column(0, {"2D", "5H"});
  // Filling starts at column index 4, so indexes 1 to 3 stay empty and are still not offered while
  // a free cell is open.
  FillColumns(4);  // columns 2 to 4 empty
  EXPECT_THAT(Places("5H"), UnorderedElementsAre(kFreeCells[0], kFreeCells[2]));
}

TEST_F(TapPlaces, OnlyTheLeftmostEmptyColumnIsOffered) {
  // Without free cells, and with only kings showing on the other columns, the five can go nowhere
  // but to the empty columns 2, 4 and 6.
  ClearTable(0);
  Column(0, {"2D", "5H"});
  Column(1, {"KD"});
  Column(3, {"KH"});
  Column(5, {"KC"});
  Column(7, {"KS"});
  EXPECT_THAT(Places("5H"), ElementsAre(ColumnId(2)));
  EXPECT_EQ(TapTargets("5H", 32), std::set<int>{ColumnId(2)});
}

TEST_F(TapPlaces, ARunGoesToAnEmptyColumnOnlyWhenItFits) {
  ClearTable(1);
  // With one free cell two cards can move at once. The run from the nine has three cards and
  // stays; the run from the eight has two and fits.
  Column(0, {"2D", "9S", "8H", "7S"});
  FillColumns(2);  // one empty column: capacity 2 x 2^0 into it
  EXPECT_THAT(Places("9S"), testing::IsEmpty());
  EXPECT_THAT(Places("8H"), ElementsAre(ColumnId(1)));
}

TEST_F(TapPlaces, ACardCarryingOthersIsNeverSentToAFreeCell) {
  Column(0, {"2D", "8H", "7S"});
  // No column is left empty, so the open free cells are the only candidates, and each holds a
  // single card.
  FillColumns(1);
  EXPECT_THAT(Places("8H"), testing::IsEmpty());
  EXPECT_FALSE(engine->HasBetterPlace(Id("8H")));
}

TEST_F(TapPlaces, AFreeCellCardNeverMovesToAnotherFreeCell) {
  FreeCell(0, "5H");
  FillColumns(0);
  EXPECT_THAT(Places("5H"), testing::IsEmpty());
  EXPECT_EQ(engine->GetBetterPlace(Id("5H")), -1);

  // The second layout needs a cleared table, this time with column 0 left empty.
  ClearTable();
  FreeCell(0, "5H");
  FillColumns(1);
  EXPECT_THAT(Places("5H"), ElementsAre(ColumnId(0))) << "an empty column still takes it";
}

TEST_F(TapPlaces, ALockedCardIsNotSentToAnEmptyColumn) {
  Column(0, {"5H", "2C"});
  FillColumns(2);  // column 1 empty; 5 x 2^0 cards fit into it
  Relock();
  ASSERT_TRUE(Card("5H").Hide());
  EXPECT_THAT(Places("5H"), testing::IsEmpty());
}

// Automatic completion taps every card of the table, buried ones too, and the locks of the
// dimming pass may not have caught up: the places themselves must keep a card with cards on it
// where it is, unless those cards are a run it carries.
TEST_F(TapPlaces, ACardUnderCardsItDoesNotCarryHasNoPlace) {
  struct Case {
    const char* name;
    std::vector<std::string> column;
    std::string card;
  };
  // In the last case the four does follow the five, but the queen does not follow the four, so the
  // cards on the five are not one run it could carry.
  const Case cases[] = {
      {"an ace under a queen", {"AC", "QD"}, "AC"},
      {"an ace under its own two", {"AH", "2H"}, "AH"},
      {"a two that fits its foundation, under a card", {"2S", "8D"}, "2S"},
      {"a five that fits a black six, under a two", {"5H", "2C"}, "5H"},
      {"a five under a run that breaks higher up", {"5H", "4S", "QD"}, "5H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearTable();
    Foundation(3, 1);  // the two of spades would go home
    Column(0, c.column);
    Column(1, {"6C"});
    FillColumns(2);
    // Takes the locks away, so a refusal can come only from the search for places.
    UnlockAll();
    EXPECT_THAT(Places(c.card), testing::IsEmpty());
    EXPECT_FALSE(engine->HasBetterPlace(Id(c.card)));
  }
}

TEST_F(TapPlaces, ACardCarriesTheRunOnIt) {
  Column(0, {"5H", "4S", "3D"});
  Column(1, {"6C"});
  FillColumns(2);
  UnlockAll();
  EXPECT_THAT(Places("5H"), ElementsAre(Id("6C")));
}

using StoreRule = RulesTable;

TEST_F(StoreRule, RefusesACardWithCardsOnItToAFoundationOrAFreeCell) {
  Foundation(0, 1);
  Column(0, {"AS", "QD"});
  Column(1, {"2D", "8C"});
  FillColumns(2);
  const auto before = engine->data.Holder();
  for (const int target : {FoundationId(3), kFreeCells[0], Id("AD")}) {
    SCOPED_TRACE(target);
    // The foundation topped by the ace of diamonds is paired with the two that fits it, so the
    // eight lying on that two is the only reason to refuse.
    const int card = target == Id("AD") ? Id("2D") : Id("AS");
    EXPECT_TRUE(engine->CarriesCardsToSingleSpot(card, target));
    EXPECT_FALSE(engine->data.Move(card, target));
    EXPECT_EQ(engine->data.Holder(), before);
  }
  EXPECT_FALSE(engine->CarriesCardsToSingleSpot(Id("QD"), kFreeCells[0])) << "a top card goes alone";
  EXPECT_FALSE(engine->CarriesCardsToSingleSpot(Id("AS"), ColumnId(2))) << "columns take runs";
}

TEST_F(TapPlaces, NoPlaceForWhatIsNoCard) {
  // Neither a container's id nor 99, which is above the highest card id, names a card to move, so
  // the answer is an empty list or false.
  EXPECT_THAT(engine->logic.FindAllPlaces(ColumnId(0)), testing::IsEmpty());
  EXPECT_THAT(engine->logic.FindAllPlaces(99), testing::IsEmpty());
  EXPECT_FALSE(engine->CanAttach(99, ColumnId(0)));
  EXPECT_FALSE(engine->CanAttach(ColumnId(1), ColumnId(0)));
}

}  // namespace
}  // namespace rules_test
