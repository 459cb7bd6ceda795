/*
 * Checks how LevelManager picks the number of the next deal, from the pools of seeds to the value
 * kept in the store. The pools are static and can be replaced by remote JSON text, so each test
 * relies on the fixture starting it with the built-in ones. ChooseDealSeed serves ordinary,
 * numbered and calendar games, while the daily challenge looks a date up in a list built from the
 * pools, the experiment value and a stored shuffle seed. Expected results are exact where that
 * stored seed or a tiny pool fixes them, and statistical elsewhere.
 */
#include "control/LevelManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "ControlFixture.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace control {
namespace {

class LevelManagerTest : public ControlFixture {
 protected:
  // Collects the distinct deals that one draw method gives; the member pointer lets the same
  // helper serve each pool. With 300 draws from a pool of eight, the chance of missing an entry is
  // about 8 * (7/8)^300, which is negligible.
  std::set<int> Draws(int (LevelManager::*draw)(), int count = 300) {
    std::set<int> seen;
    for (int i = 0; i < count; ++i) seen.insert((levels.*draw)());
    return seen;
  }
  static bool In(const std::vector<int>& pool, int deal) {
    return std::find(pool.begin(), pool.end(), deal) != pool.end();
  }

  // The fixed seed makes the statistical tests repeat exactly from run to run. It is declared
  // before the selector because the selector's initializer uses it.
  platform::Random random{99};
  LevelManager levels{Settings(), random};
};

TEST_F(LevelManagerTest, RemotePoolsReplaceOnlyTheArraysGiven) {
  LevelManager::ProcessRemoteConfig(R"({"Easy": [100, 200]})");
  EXPECT_TRUE(LevelManager::levelFromRemoteConfig);
  EXPECT_EQ(Draws(&LevelManager::RandomNextEasy), (std::set<int>{100, 200}));
  EXPECT_EQ(LevelManager::HardLevelsSeeds(), LevelManager::BuiltInHardLevels());
  EXPECT_EQ(LevelManager::ExtraEasyLevelSeeds(), LevelManager::BuiltInExtraEasyLevels());

  // A later text without "Easy" leaves the remote easy pool in place.
  LevelManager::ProcessRemoteConfig(R"({"Hard": [7]})");
  EXPECT_EQ(LevelManager::EasyLevelsSeeds(), (std::vector<int>{100, 200}));
  EXPECT_EQ(levels.RandomNextHard(), 7);
}

TEST_F(LevelManagerTest, EmptyRemoteArrayFallsBackToTheBuiltInPool) {
  // An empty array would leave nothing to draw from, so it counts as a return to the built-in
  // pool. The other array in the same text is still taken.
  LevelManager::ProcessRemoteConfig(R"({"Hard": [], "ExtraEasy": [5]})");
  EXPECT_EQ(LevelManager::HardLevelsSeeds(), LevelManager::BuiltInHardLevels());
  EXPECT_EQ(levels.RandomNextExtraEasy(), 5);
}

TEST_F(LevelManagerTest, UnreadableRemoteTextIsLoggedAndChangesNothing) {
  // A one-entry pool is put in place first, so that "unchanged" can be told apart from "back to
  // built-in".
  LevelManager::ProcessRemoteConfig(R"({"Easy": [1]})");
  // The texts cover a cut-off array, an entry that is not a number, no text at all and a fraction.
  // The second has a valid "Hard" ahead of its bad "Easy", so it proves that a text is applied as
  // a whole or not at all.
  const std::string texts[] = {R"({"Easy": [2, 3)", R"({"Hard": [4], "Easy": [5, "six"]})", "", R"({"Easy": [1.5]})"};
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    platform::LogCapture log;
    LevelManager::ProcessRemoteConfig(text);
    EXPECT_TRUE(log.Contains("Level parsing from remote config failed: ", platform::LogLevel::Error));
    EXPECT_EQ(LevelManager::EasyLevelsSeeds(), (std::vector<int>{1}));
    EXPECT_EQ(LevelManager::HardLevelsSeeds(), LevelManager::BuiltInHardLevels());
  }
}

// The flag may turn on only after a text has been read successfully, not when reading starts.
TEST_F(LevelManagerTest, BrokenFirstTextLeavesTheRemoteFlagOff) {
  LevelManager::ProcessRemoteConfig("{");
  EXPECT_FALSE(LevelManager::levelFromRemoteConfig);
  EXPECT_EQ(LevelManager::EasyLevelsSeeds(), LevelManager::BuiltInEasyLevels());
}

TEST_F(LevelManagerTest, ADealListedTwiceIsTwiceAsLikely) {
  LevelManager::ProcessRemoteConfig(R"({"Easy": [7, 9, 7]})");
  std::map<int, int> counts;
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) ++counts[levels.RandomNextEasy()];
  // Two of the three entries are 7, so its share should be 2/3. Over 6000 draws the standard
  // deviation is about 0.006, which makes the 0.03 tolerance nearly five deviations wide. Removing
  // duplicates from the pool would give 1/2 and fail.
  EXPECT_NEAR(counts[7] / static_cast<double>(kDraws), 2.0 / 3.0, 0.03);
  EXPECT_EQ(counts[7] + counts[9], kDraws);
}

TEST_F(LevelManagerTest, EveryEntryOfAPoolCanBeDrawn) {
  LevelManager::ProcessRemoteConfig(R"({"Hard": [1, 2, 3, 4, 5, 6, 7, 8]})");
  EXPECT_EQ(Draws(&LevelManager::RandomNextHard).size(), 8u);
}

class NewGameDealTest : public LevelManagerTest {};

TEST_F(NewGameDealTest, EasyComesFromTheExtraEasyPoolUntilTwelveCompletions) {
  LevelManager::ProcessRemoteConfig(R"({"ExtraEasy": [1], "Easy": [2]})");
  // One-entry pools make the returned deal name its pool. The switch falls between stored values
  // 10 and 11, and a stored -1 still draws from the extra easy pool.
  const std::pair<int, int> cases[] = {{-1, 1}, {0, 1}, {10, 1}, {11, 2}, {40, 2}};
  for (const auto& [unlocked, deal] : cases) {
    store.SetInt("UnlockedLevel", unlocked);
    // ChooseDealSeed stores what it draws, so without this request the next case would get the
    // previous deal back as a game in progress.
    storage::PlayerPrefAPI::AskForNewDeal();
    EXPECT_EQ(levels.ChooseDealSeed(0), deal) << unlocked;
    EXPECT_EQ(store.GetInt("GameSeed"), deal);
  }
}

TEST_F(NewGameDealTest, HardComesFromTheHardPool) {
  for (int i = 0; i < 50; ++i) {
    storage::PlayerPrefAPI::AskForNewDeal();
    ASSERT_TRUE(In(LevelManager::HardLevelsSeeds(), levels.ChooseDealSeed(2)));
  }
}

TEST_F(NewGameDealTest, MediumAndUnknownDifficultiesDrawFromOneTo999999) {
  for (int difficulty : {1, 3, -4}) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      storage::PlayerPrefAPI::AskForNewDeal();
      const int deal = levels.ChooseDealSeed(difficulty);
      ASSERT_GE(deal, 1);
      ASSERT_LE(deal, 999999);
      seen.insert(deal);
    }
    // 5000 draws from 999999 values should collide only about 12 times, leaving some 4987 distinct
    // deals. A bound of 4900 passes easily, yet fails if the draw covers just a small part of the
    // range.
    EXPECT_GT(seen.size(), 4900u);
  }
}

// With a stored deal and no request for a new one, the difficulty plays no part: 4321 comes back
// although the hard pool was asked for.
TEST_F(NewGameDealTest, GameInProgressIsDealtAgain) {
  store.SetInt("GameSeed", 4321);
  EXPECT_EQ(levels.ChooseDealSeed(2), 4321);
  EXPECT_EQ(store.GetInt("GameSeed"), 4321);
}

// -1 is a deal like any other once stored as one; a store from before the mark, with -1 and no
// mark, asks for a new deal as it always did.
TEST_F(NewGameDealTest, TheDealMinusOneIsDealtAsItselfWhenStoredAsADeal) {
  storage::PlayerPrefAPI::SaveGameSeed(-1);
  EXPECT_EQ(levels.ChooseDealSeed(1), -1);
  // Once a new deal is requested, the draw lies in 1..999999, so the result cannot be -1 by
  // chance. Emptying the store afterwards also removes the mark, which leaves a bare -1 to be read
  // as a request.
  storage::PlayerPrefAPI::AskForNewDeal();
  EXPECT_NE(levels.ChooseDealSeed(1), -1);
  store.DeleteAll();
  store.SetInt("GameSeed", -1);
  EXPECT_NE(levels.ChooseDealSeed(1), -1);
}

TEST_F(NewGameDealTest, NumberedDealUsesTheStoredNumber) {
  Settings().isNumberedGame = true;
  // 0 and 1000000 sit just outside the 1..999999 range of a medium draw, so getting them back
  // proves that they came from the store.
  store.SetInt("GameSeed", 0);
  EXPECT_EQ(levels.ChooseDealSeed(1), 0);
  store.SetInt("GameSeed", 1000000);
  EXPECT_EQ(levels.ChooseDealSeed(1), 1000000);
}

TEST_F(NewGameDealTest, DailyChallengeStoresItsDealAndLeavesTheGameInProgress) {
  Settings().isCalendarGame = true;
  Settings().calendarGameYear = 2024;
  Settings().calendarGameMonth = 1;
  Settings().calendarGameDay = 2;
  // The daily deal has a store key of its own, so the ordinary game's 555 must survive a calendar
  // game.
  store.SetInt("GameSeed", 555);
  const int deal = levels.ChooseDealSeed(0);
  EXPECT_EQ(deal, levels.GetAndSaveDailyChallengeSeed(2024, 1, 2, false));
  EXPECT_EQ(store.GetInt("DailyChallengeDeckSeed"), deal);
  EXPECT_EQ(store.GetInt("GameSeed"), 555);
}

class DailyDealTest : public LevelManagerTest {};

TEST_F(DailyDealTest, EasyVariantStartsWithTheEasyPoolsDistinctDeals) {
  experiments.dailyChallenge = 0;
  EXPECT_EQ(levels.GetAndSaveDailyChallengeSeed(2024, 1, 1, false), 892);
  EXPECT_EQ(levels.GetAndSaveDailyChallengeSeed(2024, 1, 2, false), 1012);

  const auto& list = levels.DailyChallengeLevels();
  // The list has 367 entries so that the day of the year can index it directly: January 1 takes
  // position 1 and day 366 takes the last one. No date reaches position 0 here.
  ASSERT_EQ(list.size(), 367u);
  EXPECT_EQ(list[0], LevelManager::EasyLevelsSeeds()[0]);
  const std::set<int> distinct(list.begin(), list.end());
  EXPECT_EQ(distinct.size(), 367u);
  // The first 128 positions hold deals from the easy pool. The other 239 are filled from outside
  // it, with no repeats and no deal known to be unsolvable.
  for (std::size_t i = 0; i < 128; ++i) ASSERT_TRUE(In(LevelManager::EasyLevelsSeeds(), list[i])) << i;
  for (std::size_t i = 128; i < list.size(); ++i) {
    ASSERT_FALSE(In(LevelManager::EasyLevelsSeeds(), list[i])) << i;
    ASSERT_FALSE(LevelManager::UnsolvableSeeds.contains(list[i])) << i;
  }
}

TEST_F(DailyDealTest, DealOfADateIsStableWithinAnInstallation) {
  // July 14, 2024 is day 196, beyond the 128 easy deals, so the test looks at the filled part of
  // the list. The first call also stores the shuffle seed that the later selector must reuse.
  const int first = levels.GetAndSaveDailyChallengeSeed(2024, 7, 14, false);
  const int shuffle = store.GetInt("DailyChallengeSeed");
  ASSERT_GE(shuffle, 0);
  ASSERT_LT(shuffle, 1000000);

  // Another run of the same installation: a new selector, another random source.
  platform::Random otherRandom(12345);
  LevelManager later(Settings(), otherRandom);
  EXPECT_EQ(later.GetAndSaveDailyChallengeSeed(2024, 7, 14, false), first);
  EXPECT_EQ(store.GetInt("DailyChallengeSeed"), shuffle);
}

TEST_F(DailyDealTest, OverridingDrawsANewShuffleSeed) {
  store.SetInt("DailyChallengeSeed", 17);
  levels.GetAndSaveDailyChallengeSeed(2024, 3, 1, true);
  EXPECT_NE(store.GetInt("DailyChallengeSeed"), 17);
}

TEST_F(DailyDealTest, LastDayOfALeapYearUsesTheLastPosition) {
  experiments.dailyChallenge = 1;
  store.SetInt("DailyChallengeSeed", 4242);
  const int deal = levels.GetAndSaveDailyChallengeSeed(2024, 12, 31, false);
  // Position is the day of the year: December 31 is 366 in 2024 and 365 in 2023, and March 1, 2024
  // is 31 + 29 + 1 = 61.
  EXPECT_EQ(deal, levels.DailyChallengeLevels()[366]);
  EXPECT_EQ(levels.GetAndSaveDailyChallengeSeed(2023, 12, 31, false), levels.DailyChallengeLevels()[365]);
  EXPECT_EQ(levels.GetAndSaveDailyChallengeSeed(2024, 3, 1, false), levels.DailyChallengeLevels()[61]);
}

// Golden values: an installation's daily deals must stay the same from release to release.
TEST_F(DailyDealTest, SeededVariantIsFrozen) {
  experiments.dailyChallenge = 1;
  // Storing the shuffle seed beforehand takes the random source out of the result. After that, any
  // change to how the list is built or to the order of its draws shifts these numbers.
  store.SetInt("DailyChallengeSeed", 4242);
  const std::pair<int, int> golden[] = {{1, 131378}, {2, 508525}, {31, 173997}};
  for (const auto& [day, deal] : golden) EXPECT_EQ(levels.GetAndSaveDailyChallengeSeed(2025, 1, day, false), deal) << day;

  const auto& list = levels.DailyChallengeLevels();
  ASSERT_EQ(list.size(), 367u);
  EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 367u);
  for (int deal : list) ASSERT_FALSE(LevelManager::UnsolvableSeeds.contains(deal));
}

TEST_F(DailyDealTest, HardVariantShufflesTheHardPoolAndIsFrozen) {
  std::string pool = R"({"Hard": [)";
  // 400 consecutive deals from 5000 to 5399 are more than the 367 needed, so the list can be
  // filled without repeats or wrapping.
  for (int i = 0; i < 400; ++i) pool += (i ? "," : "") + std::to_string(5000 + i);
  LevelManager::ProcessRemoteConfig(pool + "]}");
  experiments.dailyChallenge = 2;
  store.SetInt("DailyChallengeSeed", 4242);
  const std::pair<int, int> golden[] = {{1, 5230}, {2, 5080}, {31, 5313}};
  for (const auto& [day, deal] : golden) EXPECT_EQ(levels.GetAndSaveDailyChallengeSeed(2025, 1, day, false), deal) << day;

  const auto& list = levels.DailyChallengeLevels();
  ASSERT_EQ(list.size(), 367u);
  for (int deal : list) ASSERT_TRUE(In(LevelManager::HardLevelsSeeds(), deal));
  EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 367u);
}

TEST_F(DailyDealTest, ShortHardPoolWrapsAroundWithoutPositionZero) {
  LevelManager::ProcessRemoteConfig(R"({"Hard": [11, 22, 33, 44, 55]})");
  experiments.dailyChallenge = 3;
  store.SetInt("DailyChallengeSeed", 8);
  levels.GetAndSaveDailyChallengeSeed(2024, 1, 1, false);
  // The call above builds the list, and this copy keeps the comparison independent of the calls
  // that follow.
  const auto list = levels.DailyChallengeLevels();
  ASSERT_EQ(list.size(), 5u);
  // A list of five wraps over positions 1 to 4, as (day - 1) % 4 + 1: day 4 gives 4, day 5 gives 1
  // and day 9 gives 1 again. Day 366 gives 2, so it also misses position 0.
  const std::pair<int, int> cases[] = {{1, 1}, {4, 4}, {5, 1}, {8, 4}, {9, 1}};
  for (const auto& [day, position] : cases) {
    EXPECT_EQ(levels.GetAndSaveDailyChallengeSeed(2024, 1, day, false), list[position]) << day;
  }
  EXPECT_NE(levels.GetAndSaveDailyChallengeSeed(2024, 12, 31, false), list[0]);
}

TEST_F(DailyDealTest, ListIsBuiltAgainWhenThePoolsOrTheExperimentChange) {
  experiments.dailyChallenge = 0;
  EXPECT_EQ(levels.GetAndSaveDailyChallengeSeed(2024, 1, 1, false), 892);
  LevelManager::ProcessRemoteConfig(R"({"Easy": [3, 4, 5]})");
  // January 1 reads position 1, which is 4 in the new pool. Getting 892 again would mean that the
  // old list was reused.
  EXPECT_EQ(levels.GetAndSaveDailyChallengeSeed(2024, 1, 1, false), 4);

  experiments.dailyChallenge = 1;
  const int seeded = levels.GetAndSaveDailyChallengeSeed(2024, 1, 1, false);
  EXPECT_NE(levels.DailyChallengeLevels()[0], 3);
  EXPECT_EQ(seeded, levels.DailyChallengeLevels()[1]);
}

}  // namespace
}  // namespace control
