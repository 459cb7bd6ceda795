/*
 * Checks how many cards may move as one run for a given number of free cells and empty columns.
 * Each case sets the free cells in play, deals, fills cells and clears columns, then asks the view
 * for both counts. The expected numbers are (open cells + 1), doubled for each empty column that
 * is not itself the target.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace table::testing {
namespace {

struct CapacityCase {
  const char* name;
  int cardSlot;
  int filledFreeCells;
  int emptyColumns;
  // Two open cells and two empty columns: (2 + 1) * 4 = 12 here, but 3 * 2 = 6 into one of those
  // columns.
  int onto_card;
  int into_empty_column;
};

class CapacityTest : public TableFixture, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityTest, FreeCellsAndEmptyColumnsGiveTheRunThatMayMove) {
  const CapacityCase& c = GetParam();
  storage::GameSettings::instance().cardSlot = c.cardSlot;
  Deal(617);
  int filled = 0;
  for (CardItem* slot : view->freeCellStacks) {
    if (filled == c.filledFreeCells) break;
    if (!slot->GetNode().ActiveSelf()) continue;
    Place(Top(0), slot);
    ++filled;
  }
  for (int i = 0; i < c.emptyColumns; ++i) EmptyColumnOnto(7 - i, 0);

  EXPECT_EQ(view->CountFreeTableu(false), c.onto_card);
  EXPECT_EQ(view->CountFreeTableu(true), c.into_empty_column);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CapacityTest,
    ::testing::Values(CapacityCase{"NoFreeSpace", 4, 4, 0, 1, 1}, CapacityCase{"FourFreeCells", 4, 0, 0, 5, 5},
                      CapacityCase{"FourFreeCellsOneEmptyColumn", 4, 0, 1, 10, 5},
                      CapacityCase{"TwoFreeCellsInPlayTwoEmptyColumns", 2, 0, 2, 12, 6},
                      CapacityCase{"OneFreeCellFilledOfThree", 3, 1, 0, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableFixture, HiddenFreeCellsAreNotCountedEvenWhenEmpty) {
  storage::GameSettings::instance().cardSlot = 1;
  Deal(617);
  int shown = 0;
  for (int i = 0; i < 4; ++i) shown += view->IsFreeCellActive(i) ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(view->CountFreeTableu(false), 2);
}

}  // namespace
}  // namespace table::testing
