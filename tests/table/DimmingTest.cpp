/*
 * Checks which cards of a column can be picked up and how the locked ones are dimmed. The
 * parameterised test works out the pickable run from rank and colour with its own helpers, caps it
 * at the capacity the view reports, and compares the result with each card's lock and dim level.
 * The other tests change one thing on a dealt table, the highlight option or the run on top, and
 * look at the locks again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"

namespace table::testing {
namespace {

// 10♥ on J♠ passes, while 2♦ on A♦ fails on both rank and colour.
bool InSequence(const CardItem* lower, const CardItem* upper) {
  return lower->Rank() == upper->Rank() + 1 && lower->isRed() != upper->isRed();
}

// Cards of the top run that stays pickable: the longest run in sequence from the top, no longer
// than the multi-card capacity.
int ExpectedPickable(const std::vector<CardItem*>& cards, int capacity) {
  int run = cards.empty() ? 0 : 1;
  for (std::size_t i = cards.size() - 1; i > 0 && InSequence(cards[i - 1], cards[i]); --i) ++run;
  return std::min(run, capacity);
}

struct DimCase {
  int cardSlot;
  int pickableInColumn0;
};

class DimmingTest : public TableFixture, public ::testing::WithParamInterface<DimCase> {};

// Column 0 is, bottom to top, A♦ 2♦ K♠ Q♥ J♠ 10♥ 9♠: a five-card run on two cards that break it.
TEST_P(DimmingTest, TopRunInSequenceStaysPickableUpToTheCapacityAndTheCardsUnderItLock) {
  storage::GameSettings::instance().cardSlot = GetParam().cardSlot;
  Deal(DeckWithColumn0({CardId(0, 1), CardId(0, 2), CardId(3, 13), CardId(1, 12), CardId(3, 11), CardId(1, 10),
                        CardId(3, 9)}));
  const int capacity = view->CountFreeTableu(false);

  for (int column = 0; column < 8; ++column) {
    const std::vector<CardItem*> cards = ColumnCards(column);
    const int pickable = ExpectedPickable(cards, capacity);
    if (column == 0) {
      EXPECT_EQ(pickable, GetParam().pickableInColumn0);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
      // The difference counts the cards from this one to the top. With 7 cards and 3 pickable,
      // index 4 gives 3 and stays free, while index 3 gives 4 and locks.
      const bool locked = static_cast<int>(cards.size() - i) > pickable;
      EXPECT_EQ(cards[i]->Hide(), locked) << "column " << column << " card " << cards[i]->Id();
      EXPECT_FLOAT_EQ(cards[i]->DimLevel(), locked ? 0.7f : 1.0f);
    }
  }
}

// With no empty column the capacity is one more than the free cells: 4 cells carry the whole run
// of five, 2 cells carry 3 and 1 cell carries 2.
INSTANTIATE_TEST_SUITE_P(Table, DimmingTest,
                         ::testing::Values(DimCase{4, 5}, DimCase{2, 3}, DimCase{1, 2}));

TEST_F(TableFixture, TheOptionChangesOnlyTheLookOfLockedCards) {
  storage::GameSettings::instance().isHighLightFreeCards = false;
  Deal(617);
  const std::vector<CardItem*> cards = ColumnCards(0);
  ASSERT_TRUE(cards.front()->Hide());
  EXPECT_FLOAT_EQ(cards.front()->DimLevel(), 1.0f);

  storage::GameSettings::instance().isHighLightFreeCards = true;
  view->HighLightFreeCards();
  EXPECT_TRUE(cards.front()->Hide());
  EXPECT_FLOAT_EQ(cards.front()->DimLevel(), 0.7f);
  EXPECT_FLOAT_EQ(cards.front()->dimOverlay->Alpha(), 1.0f - 0.7f);
}

TEST_F(TableFixture, MovingTheRunAwayUnlocksTheCardItLayOn) {
  Deal(DeckWithColumn0({CardId(0, 1), CardId(0, 2), CardId(3, 13), CardId(1, 12), CardId(3, 11), CardId(1, 10),
                        CardId(3, 9)}));
  CardItem* two = Card(CardId(0, 2));
  ASSERT_TRUE(two->Hide());
  // The king takes the four cards on it along, which leaves 2♦ on top. A♦ stays locked, because a
  // 2 can't follow an ace in a run.
  Place(Card(CardId(3, 13)), FreeCell(0));
  EXPECT_FALSE(two->Hide());
  EXPECT_TRUE(Card(CardId(0, 1))->Hide());
}

}  // namespace
}  // namespace table::testing
