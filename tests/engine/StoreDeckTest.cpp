/*
 * Exercises the card store: the deck it shuffles and deals itself, the copies and counts it hands
 * out, draws from its stock, swapping two cards and the stock queries. The first tests build a
 * store without a deal, so its order comes from the shared random source that SeededShared
 * installs. The StoreParts fixture starts each test from deal 1 instead and names cards by their
 * position in it: positions 0 to 27 fill the seven columns and 28 to 51 the stock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Data.h"
#include "engine/FreeCellDeals.h"
#include "engine/Utils.h"
#include "platform/Random.h"

namespace SolitaireEngine {
namespace {

// Installs a seeded shared random source for the life of the test.
class SeededShared {
 public:
  // The address of a member is handed out here, so the destructor sets the shared source back to
  // null before random_ itself is destroyed.
  explicit SeededShared(std::uint64_t seed) : random_(seed) { platform::Random::SetShared(&random_); }
  ~SeededShared() { platform::Random::SetShared(nullptr); }
  // A copy would clear the shared source in its destructor while the first object was still meant
  // to provide it.
  SeededShared(const SeededShared&) = delete;
  SeededShared& operator=(const SeededShared&) = delete;

 private:
  platform::Random random_;
};

std::vector<int> Ids(const std::vector<Card>& cards) {
  std::vector<int> ids;
  for (const auto& card : cards) ids.push_back(card.id);
  return ids;
}

std::vector<int> StartingIds(const Data& data) { return Ids(data.GetStartingCards()); }

TEST(StoreOwnDeck, DealsEveryCardOnceWithItsRankAndSuit) {
  SeededShared shared(11);
  const Data data;
  const auto cards = data.GetStartingCards();
  ASSERT_EQ(cards.size(), 52u);
  std::set<int> seen;
  for (const Card& card : cards) {
    seen.insert(card.id);
    // Ids run from 1 to 52 without gaps: suit 0 with rank 1 gives 1, suit 3 with rank 13 gives 3 *
    // 13 + 13 = 52.
    EXPECT_EQ(card.id, card.suit * 13 + card.rank) << card.ToString();
    EXPECT_FALSE(card.isMovedToCommunity || card.isMovedToThron);
  }
  // 52 different whole numbers with least 1 and greatest 52 leave no number out, so these three
  // checks together prove a full deck.
  EXPECT_EQ(seen.size(), 52u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 52);
  // Laid out like any deal: 28 cards in seven columns with their tops face up, 24 in the stock.
  EXPECT_EQ(data.GetCountElementsInHolder(Data::DECK_INDEX), 24);
  // Column k holds k + 1 cards, and 1 + 2 + ... + 7 = 28. The last card being open and the open
  // count being 1 mean that all the others are closed.
  for (int k = 0; k < 7; ++k) {
    const auto& column = data.Holder()[static_cast<std::size_t>(Data::COMMUNITY_MIN_INDEX + k)].element;
    ASSERT_EQ(column.size(), static_cast<std::size_t>(k + 1));
    EXPECT_TRUE(column.back().isOpened);
    EXPECT_EQ(std::count_if(column.begin(), column.end(), [](const Card& c) { return c.isOpened; }), 1);
  }
}

TEST(StoreOwnDeck, FollowsTheSharedRandomSource) {
  std::vector<int> first, again, other;
  {
    // Each source lives in its own block, because its destructor resets the shared pointer and
    // would otherwise undo the next installation. Building it anew also restarts the sequence of
    // seed 5.
    SeededShared shared(5);
    first = StartingIds(Data());
  }
  {
    SeededShared shared(5);
    again = StartingIds(Data());
  }
  {
    SeededShared shared(6);
    other = StartingIds(Data());
  }
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // The ids 1 to 52 in rising order are the deck before any shuffle, which a dealt order must not
  // equal.
  std::vector<int> made(52);
  for (int i = 0; i < 52; ++i) made[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_NE(first, made);
}

// A shuffle by a random comparator leaves cards near where they were made; a uniform one puts
// the first card made (the ace of diamonds) at every deal position alike, so its mean is 25.5.
TEST(StoreOwnDeck, PutsTheFirstCardMadeAnywhereAlike) {
  SeededShared shared(99);
  constexpr int kStores = 2000;
  double sum = 0.0;
  std::array<int, 52> hits{};
  for (int n = 0; n < kStores; ++n) {
    const auto ids = StartingIds(Data());
    // The position of id 1 in the deal, from 0 to 51. The deck was just shown to hold that id, so
    // the search does not run off the end of hits.
    const auto at = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), 1) - ids.begin());
    sum += static_cast<double>(at);
    ++hits[at];
  }
  // A uniform position from 0 to 51 has a standard deviation of about 15, so the mean of 2000 has
  // an error of about 15 / 44.7 = 0.34, and 1.5 is a little over four times that.
  EXPECT_NEAR(sum / kStores, 25.5, 1.5);  // about four standard errors
  EXPECT_GT(hits[51], 15);                // the last stock card too (about 38 expected)
}

// All six orders of three items come up alike; a swap with any index (not only the ones below)
// would favour some of them by a quarter.
TEST(EngineUtils, ShuffleGivesEveryOrderAlike) {
  Utils utils(3);
  std::map<std::vector<int>, int> orders;
  constexpr int kRuns = 6000;
  for (int n = 0; n < kRuns; ++n) {
    std::vector<int> items{0, 1, 2};
    utils.Shuffle(items);
    ++orders[items];
  }
  ASSERT_EQ(orders.size(), 6u);
  // Each order is expected 6000 / 6 = 1000 times. A swap with any of three indexes has 27 equally
  // likely paths for six orders, so the counts would centre on 4/27 or 5/27 of the runs, about 889
  // or 1111, just outside the tolerance.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, kRuns / 6, 110);
}

// A store on deal 1, without a table.
class StoreParts : public testing::Test {
 protected:
  int DealId(int k) const { return deal[static_cast<std::size_t>(k)].id; }
  // Both ends are included: DealIds(28, 51) gives the 24 stock cards.
  std::vector<int> DealIds(int first, int last) const {
    std::vector<int> ids;
    for (int k = first; k <= last; ++k) ids.push_back(DealId(k));
    return ids;
  }

  // Must stay declared above data, which is built from it.
  std::vector<Card> deal = FreeCellDeals::GetDeal(1);
  // Container ids fall as the index rises: index 0 is the stock (-100), 1 to 4 are the foundations
  // (-101 to -104) and 5 to 11 the columns (-105 to -111).
  Data data{deal, nullptr};
};

TEST_F(StoreParts, DeckAndThronAreCopiesOfTheCurrentPosition) {
  // Both changes come before the reads, so containers rebuilt from the deal would not pass the
  // comparisons.
  data.Move(DealId(0), -101);
  data.ShiftDeck();
  Conteiner deck = data.GetDeck();
  EXPECT_EQ(deck.id, -100);
  EXPECT_EQ(deck.element, data.Holder()[0].element);
  auto thron = data.GetThron();
  for (int f = 0; f < 4; ++f) EXPECT_EQ(thron[static_cast<std::size_t>(f)].id, -101 - f);
  EXPECT_EQ(Ids(thron[0].element), std::vector<int>{DealId(0)});
  EXPECT_TRUE(thron[1].element.empty());

  // Emptying the returned containers must leave the store's own cards alone, which the two counts
  // below confirm.
  deck.element.clear();
  thron[0].element.clear();
  EXPECT_EQ(data.GetCountElementsInHolder(0), 24);
  EXPECT_EQ(data.GetCountElementsInHolder(1), 1);
}

TEST_F(StoreParts, CommunityIsTheColumnsAsDealt) {
  // Cards 1 and 2 make up column 1, so it has lost its top card and turned the other one by the
  // time the columns are read.
  data.Move(DealId(2), -101);
  data.TurnCard(DealId(1));
  const auto columns = data.GetCommunity();
  int first = 0;
  for (int k = 0; k < 7; ++k) {
    const Conteiner& column = columns[static_cast<std::size_t>(k)];
    EXPECT_EQ(column.id, -105 - k);
    EXPECT_EQ(Ids(column.element), DealIds(first, first + k)) << "column " << k;
    EXPECT_TRUE(column.element.back().isOpened);
    // The first positions are 0, 1, 3, 6, 10, 15 and 21, so the last column covers 21 to 27.
    first += k + 1;
  }
  EXPECT_FALSE(columns[1].element.front().isOpened);  // the turn happened after the deal
}

TEST_F(StoreParts, CountsTheCardsOfAContainer) {
  struct Case {
    int index;
    int count;
  };
  // The indexes -1 and 12 lie just outside the valid 0 to 11 and must count as zero cards.
  for (const Case c : {Case{0, 24}, Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{11, 7}, Case{-1, 0}, Case{12, 0}}) {
    EXPECT_EQ(data.GetCountElementsInHolder(c.index), c.count) << "container " << c.index;
  }
}

TEST_F(StoreParts, TakesEveryStockCardOnceAndThenNothing) {
  std::set<int> taken;
  for (int n = 0; n < 24; ++n) {
    const Card card = data.TakeRandomCard();
    EXPECT_TRUE(taken.insert(card.id).second) << card.id;
    EXPECT_EQ(data.GetCountElementsInHolder(0), 23 - n);
  }
  const auto stock = DealIds(28, 51);
  EXPECT_EQ(taken, std::set<int>(stock.begin(), stock.end()));
  // A draw from the empty stock reports itself by a card with id -1.
  EXPECT_EQ(data.TakeRandomCard().id, -1);
  EXPECT_EQ(StartingIds(data).size(), 52u);  // the deal itself is kept
}

TEST_F(StoreParts, TakesNotAlwaysTheSameStockPosition) {
  std::set<int> firstPicks;
  for (int n = 0; n < 20; ++n) {
    // No seeded source is installed here, so the test asks only that the first draws differ
    // somewhere, not for particular cards.
    Data fresh{deal, nullptr};
    firstPicks.insert(fresh.TakeRandomCard().id);
  }
  EXPECT_GT(firstPicks.size(), 1u);
}

TEST_F(StoreParts, ChangesTwoStoredCardsWithTheirRecords) {
  data.SetThronCardMove(DealId(30), true);
  // Card 0 is alone in column 0 and card 30 is the third of the stock (30 - 28 = index 2). The
  // moved-to-foundation flag travels with its card, and so does the face: the column now shows a
  // closed card and the stock holds an open one.
  ASSERT_TRUE(data.ChangeTwoCards(DealId(0), DealId(30)));
  EXPECT_EQ(data.Holder()[5].element.front().id, DealId(30));
  EXPECT_TRUE(data.Holder()[5].element.front().isMovedToThron);
  EXPECT_FALSE(data.Holder()[5].element.front().isOpened);
  EXPECT_EQ(data.Holder()[0].element[2].id, DealId(0));
  EXPECT_TRUE(data.Holder()[0].element[2].isOpened);
  EXPECT_EQ(data.IdAnalizator(DealId(30)).parentId, -105);
  EXPECT_EQ(StartingIds(data), DealIds(0, 51));  // the deal is not rewritten
}

TEST_F(StoreParts, RefusesToChangeAnythingButTwoStoredCards) {
  const auto before = data.Holder();
  // The pairs are a card with itself, a card with a container on either side, an id above 52, and
  // no card at all.
  for (const auto& [a, b] : std::vector<std::pair<int, int>>{
           {DealId(3), DealId(3)}, {DealId(3), -105}, {-101, DealId(3)}, {DealId(3), 60}, {-1, -1}}) {
    EXPECT_FALSE(data.ChangeTwoCards(a, b)) << a << " " << b;
  }
  EXPECT_EQ(data.Holder(), before);
}

TEST_F(StoreParts, StockQueriesFollowItsFaces) {
  struct Case {
    std::string what;
    int shifts;  // one-card shifts from a closed stock of 24
    bool open, allOpen, oneFinished, threeFinished;
  };
  const std::vector<Case> cases{
      {"closed", 0, false, false, false, false},
      {"one shown", 1, true, false, false, false},
      {"three left closed", 21, true, false, false, false},
      {"two left closed", 22, true, false, false, true},
      {"all shown", 24, true, true, true, true},
  };
  // The answers change at different counts: after 22 shifts two cards are still closed, which is
  // already finished for turns of three, while turns of one need all 24 shown.
  for (const Case& c : cases) {
    Data store{deal, nullptr};
    for (int n = 0; n < c.shifts; ++n) store.ShiftDeck();
    EXPECT_EQ(store.IsDeckOpen(), c.open) << c.what;
    EXPECT_EQ(store.IsDeckOpenedAllCards(), c.allOpen) << c.what;
    EXPECT_EQ(store.IsDeckOneCardFinished(), c.oneFinished) << c.what;
    EXPECT_EQ(store.IsDeckThreeCardsFinished(), c.threeFinished) << c.what;
  }
}

TEST_F(StoreParts, EmptyStockIsOpenedAndFinishedButNotOpen) {
  // Card 28 is the first of the stock and card 27 the last of the seventh column. The move takes
  // the cards lying on 28 along, so one call empties the stock.
  data.Move(DealId(28), DealId(27));
  EXPECT_FALSE(data.IsDeckOpen());
  EXPECT_TRUE(data.IsDeckOpenedAllCards());
  EXPECT_TRUE(data.IsDeckOneCardFinished());
  EXPECT_TRUE(data.IsDeckThreeCardsFinished());
}

}  // namespace
}  // namespace SolitaireEngine
