/*
 * Checks what the table does with requests it can't carry out, and how the stock passes cards
 * between its hidden and opened decks. Misuses are kept as pairs of a message and a closure, and
 * ErrorOf turns what each one throws into text for a single comparing loop. The stock test builds
 * a two-card deck by hand and takes it through shifts and turns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TableFixture.h"
#include "table/CardItemsBuilder.h"
#include "table/StageView.h"

namespace table::testing {
namespace {

// Gives "no error" when f returns normally, so a misuse that raises nothing fails the comparison
// with a readable value.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

using ErrorsTest = TableFixture;

TEST_F(ErrorsTest, EachMisuseRaisesItsMessage) {
  Deal(617);
  StageView commands(*view, view->deckContainer);
  // Each builder lacks one of the two things Create needs: this one has a parent but no card to
  // copy, the next one the reverse.
  CardItemsBuilder noTemplate(nullptr, &world->Root());
  CardItemsBuilder noParent(view->originCard, nullptr);

  // The cases run one after another on the same table. The deal puts all 52 cards into columns, so
  // both decks are empty for the shift and turn cases.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"Can't find card with id 99", [&] { view->getCardById(99); }},
      {"can't find card!", [&] { commands.TurnCard(99); }},
      {"can't find card!", [&] { commands.ShakeCard(99); }},
      {"can't find card!", [&] { commands.BlinkCard(99); }},
      {"Root card hasn't back image", [&] { Column(0)->SetBackSprite("Cover_Veko"); }},
      {"Can't create card instance from null", [&] { noTemplate.Create(); }},
      {"Can't set new parent to card", [&] { noParent.Create(); }},
      {"Can't shift deck forward. Deck is empty.", [&] { commands.ShiftDeck(true); }},
      {"Can't find card for shift", [&] { commands.ShiftDeck(false); }},
      {"Can't turn deck. Decks aren't ready yet!", [&] { commands.TurnDeck(true); }},
      {"Can't turn deck. Decks aren't ready yet!", [&] { commands.TurnDeck(false); }},
      {"Card from deck is null!", [&] { view->DealOneCard(nullptr, Top(0), true); }},
      {"Can't blink card is null!", [&] { view->blinkStack(nullptr, true); }},
      {"Can't find shaker anim", [&] { view->ShakeCard(Column(0)); }},
  };
  for (const auto& [message, misuse] : cases) EXPECT_EQ(ErrorOf(misuse), message);
}

TEST_F(ErrorsTest, UnknownIdsAreNothingToMoveAndNothingFound) {
  Deal(617);
  StageView commands(*view, view->deckContainer);
  CardItem* top = Top(0);
  EXPECT_NO_THROW(commands.MoveCard(99, top->Id(), true, false));
  EXPECT_NO_THROW(commands.MoveCard(top->Id(), 99, true, false));
  EXPECT_EQ(top->parentCard(), ColumnCards(0)[ColumnCards(0).size() - 2]);
  // FindCardItem answers null for the same id that makes getCardById throw.
  EXPECT_EQ(view->FindCardItem(99), nullptr);
  EXPECT_FALSE(view->hasCardById(99));
}

TEST_F(ErrorsTest, StockShiftsOneCardAndTurnsTheWholeDeck) {
  Deal(617);
  StageView commands(*view, view->deckContainer);
  CardItem* hidden = view->deckContainer->deckHiddenContainer;
  CardItem* opened = view->deckContainer->deckOpenedContainer;
  CardItem* a = Top(0);
  // a goes onto the hidden root and b onto a, so b is on top and comes out first.
  Place(a, hidden);
  CardItem* b = Top(1);
  Place(b, a);
  // Fresh from the deck, as in a game that deals into the stock.
  a->firstOpenCard = b->firstOpenCard = false;

  EXPECT_EQ(commands.ShiftDeck(true), b->Id());
  EXPECT_TRUE(b->isOppened);
  EXPECT_EQ(b->parentCard(), opened);
  EXPECT_EQ(commands.ShiftDeck(true), a->Id());
  EXPECT_EQ(a->parentCard(), b);
  view->movementManager->ClearAllMoves();
  // The face-up deck fans its top cards; only the last one takes touches.
  EXPECT_EQ(b->offsetForAllChildsOpened, (platform::Vec2{50.0f, 0.0f}));
  EXPECT_TRUE(a->allowClick());
  EXPECT_FALSE(b->allowClick());

  commands.TurnDeck(true);
  EXPECT_FALSE(opened->hasChildCard());
  // The count includes the root it is called on, so 3 means both cards.
  EXPECT_EQ(hidden->CountChildCard(), 3);
  EXPECT_FALSE(a->isOppened);
  commands.TurnDeck(false);
  EXPECT_FALSE(hidden->hasChildCard());
  EXPECT_EQ(opened->CountChildCard(), 3);
}

}  // namespace
}  // namespace table::testing
