/*
 * Checks which free cells are shown for a given number of cells, hand and orientation, and where
 * their cards go when that changes. SetHand stores the hand and calls VisibleSlotFreeCell, which
 * works out the shown cells again and moves cards where needed.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace table::testing {
namespace {

class FreeCellSlotsTest : public TableFixture {
 protected:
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
  // With three cells in portrait, the right hand leaves out the first cell and the left hand the
  // last.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true}));
  CardItem* card = Top(0);
  Place(card, FreeCell(3));
  ASSERT_TRUE(card->freeCell);

  SetHand(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
  // Cell 3 is now hidden, so its card goes to cell 0, which has just appeared.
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
  // Cell 1 is still shown, yet its card ends in cell 0, so the rearranging isn't limited to cards
  // whose cell gets hidden.
  EXPECT_EQ(card->parentCard(), FreeCell(0));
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
