/*
 * Checks the dealer that turns a seed into an ordered deck of 52 cards. Two seeds are compared
 * with complete written-out layouts, and a wider set, including the int limits, is checked for
 * properties that hold whatever the order. The last test looks at the random generator beneath the
 * deals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FreeCellDeals.h"

namespace SolitaireEngine {
namespace {

std::string DealText(const std::vector<Card>& deal) {
  std::string text;
  for (const auto& card : deal) {
    if (!text.empty()) text += ' ';
    text += card.ShortName();
  }
  return text;
}

std::vector<int> Ids(const std::vector<Card>& deal) {
  std::vector<int> ids;
  for (const auto& card : deal) ids.push_back(card.id);
  return ids;
}

struct KnownDeal {
  int seed;
  std::string cards;  // deal order: row by row, eight cards a row
  // Ids follow suit * 13 + rank with diamonds 0, hearts 1, clubs 2 and spades 3, so 9H is 13 + 9 =
  // 22 and JC is 26 + 11 = 37.
  std::vector<int> firstIds;
};

class KnownDeals : public testing::TestWithParam<KnownDeal> {};

TEST_P(KnownDeals, MatchTheClassicLayout) {
  const auto deal = FreeCellDeals::GetDeal(GetParam().seed);
  EXPECT_EQ(DealText(deal), GetParam().cards);
  const auto ids = Ids(deal);
  // Must stop the test here, since begin() + 8 is out of range on a shorter deal.
  ASSERT_GE(ids.size(), 8u);
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 8), GetParam().firstIds);
}

INSTANTIATE_TEST_SUITE_P(
    Deals, KnownDeals,
    testing::Values(
        KnownDeal{1,
                  "JD 2D 9H JC 5D 7H 7C 5H KD KC 9S 5S AD QC KH 3H 2S KS 9D QD JS AS AH 3C "
                  "4C 5C TS QH 4H AC 4D 7S 3S TD 4S TH 8H 2C JH 7D 6D 8S 8D QS 6C 3D 8C TC "
                  "6S 9C 2H 6H",
                  {11, 2, 22, 37, 5, 20, 33, 18}},
        KnownDeal{617,
                  "7D AD 5C 3S 5S 8C 2D AH TD 7S QD AC 6D 8H AS KH TH QC 3H 9D 6S 8D 3D TC "
                  "KD 5H 9S 3C 8S 7H 4D JS 4C QS 9C 9H 7C 6H 2C 2S 4S TS 2H 5D JC 6C JH QH "
                  "JD KS KC 4H",
                  {7, 1, 31, 42, 44, 34, 2, 14}}));

class AnySeed : public testing::TestWithParam<int> {};

TEST_P(AnySeed, DealsEveryCardOnceFaceDownAndTheSameEachTime) {
  const auto deal = FreeCellDeals::GetDeal(GetParam());
  ASSERT_EQ(deal.size(), 52u);
  auto ids = Ids(deal);
  std::sort(ids.begin(), ids.end());
  // Once sorted, the ids must read 1 to 52 without a gap, which rules out a missing card and a
  // duplicate in one pass.
  for (int k = 0; k < 52; ++k) EXPECT_EQ(ids[static_cast<std::size_t>(k)], k + 1);
  for (const auto& card : deal) {
    EXPECT_EQ(card.id, card.suit * 13 + card.rank) << card.ToString();
    EXPECT_FALSE(card.isOpened);
    EXPECT_FALSE(card.isMovedToCommunity);
    EXPECT_FALSE(card.isMovedToThron);
  }
  // A second call must give an equal deal, so no generator state may carry over between calls.
  EXPECT_EQ(FreeCellDeals::GetDeal(GetParam()), deal);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnySeed, testing::Values(0, 1, -1, 1000000, INT_MIN, INT_MAX));

TEST(FreeCellDealsRng, SignedSeedsWrapLikeTheirUnsignedBitPattern) {
  // A negative seed is the same 32-bit state as its unsigned pattern; the deal must not depend
  // on signed overflow.
  FreeCellDeals::RNG negative(-1);
  FreeCellDeals::RNG fromBits(static_cast<int>(0xFFFFFFFFu));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(negative.Next(), fromBits.Next());

  FreeCellDeals::RNG one(1);
  // The sum is 2745024, and dividing by 65536 gives 41.88, which the shift cuts to 41.
  EXPECT_EQ(one.Next(), 41);  // (214013 + 2531011) >> 16
  EXPECT_NE(FreeCellDeals::GetDeal(-1), FreeCellDeals::GetDeal(1));
}

}  // namespace
}  // namespace SolitaireEngine
