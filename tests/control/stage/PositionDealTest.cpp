#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/stage/PositionDeal.h"
#include "solver/PositionText.h"

namespace control {
namespace {

using Overflow = table::DealOverflow;

int Card(const char* text) { return solver::ReadCard(text); }

// Diamonds home to the two and hearts to the ace, the king of spades and the queen of hearts in
// cells 2 and 4, and the other cards over the columns, columnsUsed of them, in suit order.
solver::Position Table(int columnsUsed) {
  solver::Position p;
  p.home = {2, 1, 0, 0};
  p.cells = {0, static_cast<solver::CardCode>(Card("KS")), 0, static_cast<solver::CardCode>(Card("QH"))};
  int next = 0;
  for (int card = 1; card <= solver::kDeckSize; ++card) {
    const bool placed = card == Card("AD") || card == Card("2D") || card == Card("AH") || card == Card("KS") ||
                        card == Card("QH");
    if (placed) continue;
    const int column = next++ % columnsUsed;
    p.columns[column][p.heights[column]++] = static_cast<solver::CardCode>(card);
  }
  return p;
}

// The columns go round by round, as the table deals: one row of the contract per round, each
// column dealt while it has a card that high; the cards left over go to the foundations, each
// suit from its ace up, then to the free cells they held.
TEST(PositionDealTest, DealsTheColumnsRoundByRoundThenTheFoundationsAndCells) {
  const solver::Position table = Table(8);
  const PositionDeal deal = PositionDeal::Of(table);
  ASSERT_EQ(deal.deck.size(), 52u);
  // 47 cards over eight columns: six rounds, the last for seven of them.
  ASSERT_EQ(deal.contract.size(), 6u);
  EXPECT_EQ(deal.contract[5], (std::vector<std::string>{"1", "1", "1", "1", "1", "1", "1", ""}));
  for (int c = 0; c < 8; ++c) EXPECT_EQ(deal.deck[static_cast<std::size_t>(c)].id, table.columns[c][0]) << c;
  EXPECT_EQ(deal.deck[8].id, table.columns[0][1]);
  std::vector<int> last;
  for (std::size_t i = 47; i < 52; ++i) last.push_back(deal.deck[i].id);
  EXPECT_EQ(last, (std::vector<int>{Card("AD"), Card("2D"), Card("AH"), Card("KS"), Card("QH")}));
  EXPECT_EQ(deal.overflow, (std::vector<Overflow>{{Overflow::Kind::Foundation, 0},
                                                  {Overflow::Kind::Foundation, 0},
                                                  {Overflow::Kind::Foundation, 1},
                                                  {Overflow::Kind::FreeCell, 1},
                                                  {Overflow::Kind::FreeCell, 3}}));
  for (const auto& card : deal.deck) {
    EXPECT_EQ(card.rank, solver::RankOf(card.id));
    EXPECT_EQ(card.suit, solver::SuitOf(card.id));
  }
}

// A table of one card a column still gets two rounds: a contract of one row stands for every
// round of a deal, and would lay seven cards a column.
TEST(PositionDealTest, AContractHasTwoRoundsAtLeast) {
  solver::Position p;
  p.home = {12, 12, 12, 12};
  const char* kings[] = {"KD", "KH", "KC", "KS"};
  for (int c = 0; c < 4; ++c) {
    p.columns[c][0] = static_cast<solver::CardCode>(Card(kings[c]));
    p.heights[c] = 1;
  }
  const PositionDeal deal = PositionDeal::Of(p);
  ASSERT_EQ(deal.contract.size(), 2u);
  EXPECT_EQ(deal.contract[0], (std::vector<std::string>{"1", "1", "1", "1", "", "", "", ""}));
  EXPECT_EQ(deal.contract[1], std::vector<std::string>(8, ""));
  EXPECT_EQ(deal.deck.size(), 52u);
  EXPECT_EQ(deal.overflow.size(), 48u);
}

}  // namespace
}  // namespace control
