/*
 * Tests the loop that ActiveAutoMoveCard starts, which taps the cards one after another. Each test
 * deals, starts the loop and advances the world, then reads the recorded taps and sounds to judge
 * order, pace and stopping. The sounds show that the loop is running even when no tap is recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InputFixture.h"

namespace table::testing {
namespace {

class AutoCompleteTest : public InputFixture {
 protected:
  long AutoMoveSounds() const { return std::count(audio.played.begin(), audio.played.end(), std::string("card_foundation")); }

  // Every card onto the foundations, thirteen to a pile, without asking the rules.
  void SendEveryCardHome() {
    // Takes each column from its top card until it is empty. Ids 1 to 13 go to pile 0 and 14 to 26
    // to pile 1, for example (27 - 1) / 13 = 2. Free cells are not emptied.
    for (int column = 0; column < 8; ++column) {
      while (Column(column)->hasChildCard()) {
        CardItem* card = Top(column);
        CardItem* pile = view->foundationStacks[static_cast<std::size_t>((card->Id() - 1) / 13)];
        Place(card, pile->getChildestCard());
      }
    }
  }

  std::vector<int> ClickedIds() const {
    std::vector<int> ids;
    for (const auto& click : actions.clicks) ids.push_back(click.id);
    return ids;
  }
};

TEST_F(AutoCompleteTest, VisitsTheColumnsBottomUpThenTheFreeCellsTappingEachQuietly) {
  Deal(617);
  Place(Top(7), FreeCell(1));
  view->ActiveAutoMoveCard();
  // The loop does not start within the call; the flag is set only once the world has moved on.
  EXPECT_FALSE(view->activeAutoMove);
  world->Advance(0.03);
  EXPECT_TRUE(view->activeAutoMove);

  std::vector<int> expected;
  for (int column = 0; column < 8; ++column) {
    for (CardItem* card : ColumnCards(column)) expected.push_back(card->Id());
  }
  // The card moved off column 7 comes last, after the 51 still in the columns.
  expected.push_back(FreeCell(1)->childCard()->Id());
  ASSERT_EQ(expected.size(), 52u);

  // One tap every 0.05 s: the whole round, then a pause and the first card again.
  world->Advance(3.0);
  const std::vector<int> clicked = ClickedIds();
  // A round of 52 taps at 0.05 s takes about 2.6 s, so 3 s leaves room for the pause and the start
  // of the next round.
  ASSERT_GT(clicked.size(), 52u);
  EXPECT_EQ(std::vector<int>(clicked.begin(), clicked.begin() + 52), expected);
  EXPECT_EQ(clicked[52], expected.front());
  // Each automatic tap has its own sound and clears the touch sound.
  EXPECT_EQ(AutoMoveSounds(), static_cast<long>(clicked.size()));
  EXPECT_FALSE(view->clickCard);
  EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), std::string("card_touch")), 0);
}

TEST_F(AutoCompleteTest, KeepsVisitingWhenEveryCardIsHomeAndStopsAtTheNextDeal) {
  Deal(617);
  view->ActiveAutoMoveCard();
  world->Advance(0.2);
  SendEveryCardHome();
  // Drops the taps made before the cards went home, so that the list shows only later ones.
  actions.clicks.clear();
  const long soundsBefore = AutoMoveSounds();

  world->Advance(6.0);
  EXPECT_TRUE(view->activeAutoMove);
  // More than 52 further sounds means the loop went past one full round with nothing left to move.
  EXPECT_GT(AutoMoveSounds(), soundsBefore + 52);
  EXPECT_TRUE(actions.clicks.empty());

  std::vector<int> order;
  for (const auto& card : SolitaireEngine::FreeCellDeals::GetDeal(617)) order.push_back(card.id);
  view->Reset(order, [] {});
  EXPECT_FALSE(view->activeAutoMove);
  const long soundsAtDeal = AutoMoveSounds();
  world->Advance(1.0);
  // An unchanged count a second later shows that the old loop has really ended, not just that its
  // flag was cleared.
  EXPECT_EQ(AutoMoveSounds(), soundsAtDeal);
}

TEST_F(AutoCompleteTest, ACardTheRulesTakeOffTheListIsNotVisitedAgainAndItsNeighbourIsNotSkipped) {
  Deal(617);
  CardItem* first = ColumnCards(0)[0];
  CardItem* second = ColumnCards(0)[1];
  actions.onClick = [&](int id) {
    // This shortens the list while the loop is visiting it: the second card slides into the first
    // one's place, and a loop that simply stepped on would miss it.
    if (id == first->Id()) view->RemoveFromAutoMove(first);
  };
  view->ActiveAutoMoveCard();
  world->Advance(0.5);
  ASSERT_GE(actions.clicks.size(), 2u);
  EXPECT_EQ(actions.clicks[0].id, first->Id());
  EXPECT_EQ(actions.clicks[1].id, second->Id());
  EXPECT_EQ(std::count(view->cardItemAutoMove.begin(), view->cardItemAutoMove.end(), first), 0);
}

TEST_F(AutoCompleteTest, StartingAgainRunsOneLoopNotTwo) {
  Deal(617);
  view->ActiveAutoMoveCard();
  world->Advance(0.1);
  view->ActiveAutoMoveCard();
  world->Advance(0.1);
  actions.clicks.clear();
  // One loop taps at most once per 0.05 s.
  world->Advance(1.0);
  // Two loops would give about 40 taps in this second. The lower bound shows that the restarted
  // loop is running at all.
  EXPECT_GE(actions.clicks.size(), 10u);
  EXPECT_LE(actions.clicks.size(), 20u);
}

}  // namespace
}  // namespace table::testing
