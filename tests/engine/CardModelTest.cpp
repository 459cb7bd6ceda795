/*
 * Checks the card record, the parent and child links between card views on a fake table, and the
 * seeded shuffle with its id counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FakeTable.h"
#include "engine/Card.h"
#include "engine/Utils.h"

namespace SolitaireEngine {
namespace {

TEST(CardRecord, TextFormAndSetCardKeepThePayments) {
  Card card(21, 8, 1, true, true, false);
  EXPECT_EQ(card.ToString(), "[Card: Id=21, Rank=8, Suit=1, IsOpened=True, IsRed=True, IsAce=False, IsKing=False]");
  // SetCard is given no value for the last two constructor arguments, so true and false must
  // survive it. The text form does not print them; the equality check covers them.
  card.SetCard(40, 1, 3, false);
  EXPECT_EQ(card, Card(40, 1, 3, false, true, false));
  EXPECT_EQ(card.ToString(), "[Card: Id=40, Rank=1, Suit=3, IsOpened=False, IsRed=False, IsAce=True, IsKing=False]");
}

TEST(CardRecord, ShortNamesBySuitCode) {
  EXPECT_EQ(Card(1, 1, 0).ShortName(), "AD");
  EXPECT_EQ(Card(23, 10, 1).ShortName(), "TH");
  EXPECT_EQ(Card(39, 13, 2).ShortName(), "KC");
  EXPECT_EQ(Card(51, 12, 3).ShortName(), "QS");
  EXPECT_EQ(Card().ShortName(), "??");
}

TEST(CardViewLinks, RunLengthAndTopFollowTheChildLinks) {
  testing_support::FakeTable table;
  auto& slot = table.Slot(2);
  auto& lower = table.AddCardOn(2, 10, 10, 0);
  auto& upper = table.AddCardOn(2, 48, 9, 3);
  // The count includes the card it starts from: the slot and two cards make 3, the top card alone
  // makes 1.
  EXPECT_EQ(slot.CountChildCard(), 3);
  EXPECT_EQ(lower.CountChildCard(), 2);
  EXPECT_EQ(upper.CountChildCard(), 1);
  EXPECT_EQ(slot.getChildestCard(), &upper);
  EXPECT_EQ(upper.parentCard(), &lower);
  EXPECT_TRUE(lower.isRed() && !lower.isBlack());
  EXPECT_TRUE(upper.isBlack() && !upper.isRed());
  // An empty slot's base has no colour, so neither test may be taken as the negation of the other.
  EXPECT_FALSE(slot.isRed() || slot.isBlack());
}

TEST(EngineUtils, ShuffleIsAPermutationFixedBySeed) {
  std::vector<int> items(20);
  for (int i = 0; i < 20; ++i) items[static_cast<std::size_t>(i)] = i;
  auto first = items;
  auto second = items;
  Utils(7).Shuffle(first);
  Utils(7).Shuffle(second);
  EXPECT_EQ(first, second);
  // The seed is fixed, so this result does not vary between runs.
  EXPECT_NE(first, items);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, items);

  Utils utils(1);
  EXPECT_EQ(utils.NewCardId(), 1);
  EXPECT_EQ(utils.NewCardId(), 2);
}

}  // namespace
}  // namespace SolitaireEngine
