#include <gtest/gtest.h>

#include "TableChecker.h"
#include "engine/FreeCellDeals.h"

namespace {

// The referee is only worth something if it refuses what the rules forbid.
TEST(TableCheckerTest, RefusesMovesTheRulesForbid) {
  // Only an ace may go home at the start: find a column whose top card is not one.
  const auto deal = SolitaireEngine::FreeCellDeals::GetDeal(1);
  auto topOf = [&](int c) { return deal[static_cast<std::size_t>(c < 4 ? 48 + c : 40 + c)]; };
  int columnWithoutAce = 0;
  while (topOf(columnWithoutAce).rank == 1) ++columnWithoutAce;
  const std::string column(1, static_cast<char>('1' + columnWithoutAce));
  const char* refused[] = {"a 1 1", "1 1 1", "h 1 1", "1 e 1", "1 a 2", "1 2 9", "x y z"};
  for (const char* line : refused) {
    TableChecker table(1, 4);
    EXPECT_FALSE(table.Play(line)) << line;
    EXPECT_FALSE(table.Error().empty());
  }
  TableChecker table(1, 4);
  EXPECT_FALSE(table.Play(column + " h 1"));
  EXPECT_TRUE(table.Play("1 a 1"));
  EXPECT_FALSE(table.Play("2 a 1")) << "cell a is taken";
  EXPECT_TRUE(table.Play("2 b 1"));

  TableChecker twoCells(1, 2);
  EXPECT_FALSE(twoCells.Play("1 c 1")) << "only two cells in play";
  EXPECT_FALSE(twoCells.AllHome());
}

}  // namespace
