/*
 * Checks which of the four free-cell slots the table shows for a given cell count, hand setting
 * and orientation, and what happens to cards already lying in them. The tests change the shared
 * game settings, deal the same game, put cards in cells and have the view choose its slots again.
 * They then read each slot's active flag and the parent of the held cards, so a card left in a
 * hidden slot shows up as a failure.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/Log.h"

namespace table::testing {
namespace {

class FreeCellSlotsTest : public TableFixture {
 protected:
  // One flag per slot in the order of freeCellStacks: {false, true, true, true} means only cell 0
  // is hidden.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (CardItem* slot : view->freeCellStacks) shown.push_back(slot->GetNode().ActiveSelf());
    return shown;
  }
  void SetHand(bool left) {
    storage::GameSettings::instance().isHandSet = left;
    view->VisibleSlotFreeCell();
  }
};

TEST_F(FreeCellSlotsTest, ThreeCellsFollowTheHandAndTakeTheirCardAlong) {
  storage::GameSettings::instance().cardSlot = 3;
  Deal(617);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true}));
  CardItem* card = Top(0);
  // Cell 3 is the slot the left-hand layout hides, so the card can't stay where it is.
  Place(card, FreeCell(3));
  ASSERT_TRUE(card->freeCell);

  SetHand(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(card->parentCard(), FreeCell(0));
  EXPECT_FALSE(FreeCell(1)->hasChildCard());
  EXPECT_FALSE(FreeCell(2)->hasChildCard());
  EXPECT_FALSE(FreeCell(3)->hasChildCard());

  SetHand(false);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(card->parentCard(), FreeCell(3));
  EXPECT_FALSE(FreeCell(0)->hasChildCard());
}

TEST_F(FreeCellSlotsTest, FourCellsShowAllAndLeaveTheirCardsWhereTheyAre) {
  Deal(617);
  CardItem* a = Top(0);
  Place(a, FreeCell(1));
  CardItem* b = Top(1);
  Place(b, FreeCell(2));
  for (bool left : {true, false}) {
    SetHand(left);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(a->parentCard(), FreeCell(1));
    EXPECT_EQ(b->parentCard(), FreeCell(2));
  }
}

TEST_F(FreeCellSlotsTest, LandscapeShowsTheFirstCellsWhateverTheHand) {
  storage::GameSettings::instance().cardSlot = 2;
  world->SetOrientation(platform::Orientation::Landscape);
  Deal(617);
  CardItem* card = Top(0);
  Place(card, FreeCell(1));
  SetHand(false);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
  // Cell 1 is still shown, yet the card ends in cell 0: held cards are gathered from the first
  // shown slot on.
  EXPECT_EQ(card->parentCard(), FreeCell(0));
}

// Fewer cells than hold cards would hide a card and lose it from the game: the table keeps its
// cells and says why.
TEST_F(FreeCellSlotsTest, FewerCellsThanHoldCardsAreRefused) {
  Deal(617);
  std::vector<CardItem*> held;
  for (int cell = 0; cell < 3; ++cell) {
    held.push_back(Top(cell));
    Place(held.back(), FreeCell(cell));
  }
  for (int count : {1, 2}) {
    SCOPED_TRACE(count);
    storage::GameSettings::instance().cardSlot = count;
    // Captured afresh for each count, so the message for 1 can't satisfy the check for 2.
    platform::LogCapture log;
    view->VisibleSlotFreeCell();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
    for (int cell = 0; cell < 3; ++cell) EXPECT_EQ(held[static_cast<std::size_t>(cell)]->parentCard(), FreeCell(cell));
    EXPECT_TRUE(log.Contains("refused to show " + std::to_string(count) + " free cells while 3 hold cards",
                             platform::LogLevel::Error));
  }
  // As many cells as cards: they gather in the shown ones.
  storage::GameSettings::instance().cardSlot = 3;
  // Cell 0 is hidden with three cells, so at least the card lying there has to move.
  view->VisibleSlotFreeCell();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true}));
  for (CardItem* card : held) EXPECT_TRUE(card->parentCard()->GetNode().ActiveSelf());
}

TEST_F(FreeCellSlotsTest, ACardLeavingAFreeCellForAColumnLosesTheMark) {
  Deal(617);
  CardItem* card = Top(0);
  Place(card, FreeCell(0));
  EXPECT_TRUE(card->freeCell);
  Place(card, Top(1));
  EXPECT_FALSE(card->freeCell);
}

}  // namespace
}  // namespace table::testing
