/*
 * Checks how the statistics are kept under the key StatsGame: their defaults, stored text,
 * updates, and what survives when that text is damaged. An update writes the record at once, so
 * many tests load a second StatsSettings to see what was really saved rather than what is in
 * memory. Most kinds hold three slots of numbers, while wins of numbered deals are a map from deal
 * number to count. The last tests cover the derived figures and the access through Instance.
 */
#include "control/StatsSettings.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "ControlFixture.h"
#include "platform/Log.h"
#include "platform/world/World.h"

namespace control {
namespace {

using Slots = StatsSettings::Slots;

class StatsSettingsTest : public ControlFixture {
 protected:
  // The raw record text, so tests can compare it or damage it without going through a
  // StatsSettings.
  std::string Stored() { return store.GetString("StatsGame"); }
};

// Among the fields checked, moves is the one whose empty value isn't zero: it starts at 9999, so a
// fewest-moves record can't be mistaken for a game of no moves. An absent record is written
// straight away, unlike an unreadable one.
TEST_F(StatsSettingsTest, AbsentRecordGivesFreshStatisticsAndStoresThem) {
  EXPECT_EQ(stats.gamesPlayed, (Slots{0, 0, 0}));
  EXPECT_EQ(stats.gamesWon, (Slots{0, 0, 0}));
  EXPECT_EQ(stats.winRate, (Slots{0, 0, 0}));
  EXPECT_EQ(stats.shortestTime, (Slots{0, 0, 0}));
  EXPECT_EQ(stats.moves, (Slots{9999, 9999, 9999}));
  EXPECT_TRUE(stats.numberedDealsWon.empty());
  EXPECT_FALSE(Stored().empty());
}

// Each field is a JSON text of its own inside the outer JSON, which is why the inner quotes are
// escaped. The first argument of UpdateStats is a slot, except for numberedDealsWon, where it is
// the deal number. Deals are ordered as numbers: 617 stands before 11982, though as text it would
// come after.
TEST_F(StatsSettingsTest, StoredRecordHasTheFixedFormat) {
  stats.UpdateStats(0, StatsType::gamesPlayed, 3);
  stats.UpdateStats(1, StatsType::gamesWon, 1);
  stats.UpdateStats(11982, StatsType::numberedDealsWon, 1);
  stats.UpdateStats(617, StatsType::numberedDealsWon, 2);
  const std::string expected =
      R"({"topScoreData":"{\"private_ad\":[0,0,0]}",)"
      R"("movesData":"{\"private_ad\":[9999,9999,9999]}",)"
      R"("gamesPlayedData":"{\"private_ad\":[3,0,0]}",)"
      R"("gamesWonData":"{\"private_ad\":[0,1,0]}",)"
      R"("winRateData":"{\"private_ad\":[0,0,0]}",)"
      R"("shortestTimeData":"{\"private_ad\":[0,0,0]}",)"
      R"("currentWinningStreakData":"{\"private_ad\":[0,0,0]}",)"
      R"("currentLosingStreakData":"{\"private_ad\":[0,0,0]}",)"
      R"("maxWinningStreakData":"{\"private_ad\":[0,0,0]}",)"
      R"("numberedDealsWonData":"{\"617\":2,\"11982\":1}"})";
  EXPECT_EQ(Stored(), expected);
}

// Updating with 5 and then 4 leaves 9 for a kind that adds and 4 for one that replaces. Replacing
// doesn't compare: a top score of 5 drops to 4, so the caller must decide whether a value is a
// record before passing it.
TEST_F(StatsSettingsTest, EachKindAddsOrReplaces) {
  struct Case {
    StatsType kind;
    bool adds;
  };
  const Case cases[] = {
      {StatsType::topScore, false},           {StatsType::moves, false},
      {StatsType::gamesPlayed, true},         {StatsType::gamesWon, true},
      {StatsType::winRate, false},            {StatsType::shortestTime, false},
      {StatsType::currentWinningStreak, true}, {StatsType::currentLosingStreak, true},
      {StatsType::maxWinningStreak, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // The same stats object serves all cases, so it is cleared to keep one case's numbers out of
    // the next.
    stats.ResetAllStats();
    stats.UpdateStats(2, c.kind, 5);
    stats.UpdateStats(2, c.kind, 4);
    StatsSettings reloaded;
    reloaded.Load();
    // Stays null for a kind that has no slots, and the assertion below then stops the test before
    // the pointer is used.
    const Slots* slots = nullptr;
    switch (c.kind) {
      case StatsType::topScore: slots = &reloaded.topScore; break;
      case StatsType::moves: slots = &reloaded.moves; break;
      case StatsType::gamesPlayed: slots = &reloaded.gamesPlayed; break;
      case StatsType::gamesWon: slots = &reloaded.gamesWon; break;
      case StatsType::winRate: slots = &reloaded.winRate; break;
      case StatsType::shortestTime: slots = &reloaded.shortestTime; break;
      case StatsType::currentWinningStreak: slots = &reloaded.currentWinningStreak; break;
      case StatsType::currentLosingStreak: slots = &reloaded.currentLosingStreak; break;
      case StatsType::maxWinningStreak: slots = &reloaded.maxWinningStreak; break;
      case StatsType::numberedDealsWon: break;
    }
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ((*slots)[2], c.adds ? 9 : 4);
    // Slot 0 must still hold its empty value, which shows that the update touched slot 2 alone.
    EXPECT_EQ((*slots)[0], c.kind == StatsType::moves ? 9999 : 0);
  }
}

// The first win creates the entry with 1 and the second raises it to 2. Deal number 0 is a key
// like any other.
TEST_F(StatsSettingsTest, ADealWonTwiceCountsTwo) {
  stats.UpdateStats(617, StatsType::numberedDealsWon, 1);
  stats.UpdateStats(617, StatsType::numberedDealsWon, 1);
  stats.UpdateStats(0, StatsType::numberedDealsWon, 1);
  StatsSettings reloaded;
  reloaded.Load();
  EXPECT_EQ(reloaded.numberedDealsWon, (std::map<int, int>{{0, 1}, {617, 2}}));
}

TEST_F(StatsSettingsTest, ResetClearsEverythingAndFewestMovesBecome9999) {
  stats.UpdateStats(0, StatsType::moves, 80);
  stats.UpdateStats(1, StatsType::gamesPlayed, 4);
  stats.UpdateStats(5, StatsType::numberedDealsWon, 1);
  // The reset must reach the store too: the copy loaded below sees only what was saved.
  stats.ResetAllStats();
  StatsSettings reloaded;
  reloaded.Load();
  EXPECT_EQ(reloaded.moves, (Slots{9999, 9999, 9999}));
  EXPECT_EQ(reloaded.gamesPlayed, (Slots{0, 0, 0}));
  EXPECT_TRUE(reloaded.numberedDealsWon.empty());
}

TEST_F(StatsSettingsTest, UnreadableMapKeepsTheArrays) {
  stats.UpdateStats(1, StatsType::gamesPlayed, 6);
  stats.UpdateStats(44, StatsType::numberedDealsWon, 1);
  auto data = *StatsData::FromJson(Stored());
  // Cuts the inner text short while the outer record stays valid JSON, so only the map fails to
  // parse.
  data.numberedDealsWonData = "{\"44\":";
  store.SetString("StatsGame", data.ToJson());

  StatsSettings reloaded;
  reloaded.Load();
  EXPECT_EQ(reloaded.gamesPlayed[1], 6);
  EXPECT_TRUE(reloaded.numberedDealsWon.empty());
}

// When the whole record can't be parsed, loading falls back to the defaults in memory, leaves the
// stored text where it is, puts a copy under StatsGame.corrupt and logs a warning.
TEST_F(StatsSettingsTest, UnreadableRecordStartsFreshWithoutOverwritingIt) {
  store.SetString("StatsGame", "not json");
  platform::LogCapture log;
  StatsSettings reloaded;
  reloaded.Load();
  EXPECT_EQ(reloaded.moves, (Slots{9999, 9999, 9999}));
  EXPECT_EQ(Stored(), "not json");
  EXPECT_TRUE(log.Contains("statistics", platform::LogLevel::Warning));
  EXPECT_EQ(store.GetString("StatsGame.corrupt"), "not json");
}

TEST_F(StatsSettingsTest, UnreadableArrayOnlyLosesThatArray) {
  stats.UpdateStats(0, StatsType::gamesWon, 2);
  stats.UpdateStats(0, StatsType::topScore, 300);
  auto data = *StatsData::FromJson(Stored());
  // A text where a number belongs makes just this array unreadable. The other fields are parsed
  // from their own inner texts, so the two games won survive.
  data.topScoreData = R"({"private_ad":["x"]})";
  store.SetString("StatsGame", data.ToJson());

  const std::string damaged = data.ToJson();
  platform::LogCapture log;
  StatsSettings reloaded;
  reloaded.Load();
  EXPECT_EQ(reloaded.topScore[0], 0);
  EXPECT_EQ(reloaded.gamesWon[0], 2);
  // The next save writes over the damaged field: the record is kept first, and the log says so.
  EXPECT_EQ(store.GetString("StatsGame.corrupt"), damaged);
  EXPECT_TRUE(log.Contains("StatsGame.corrupt", platform::LogLevel::Error));
}

// Adding stops at the largest int instead of overflowing, which would be undefined for signed
// numbers. The streak starts one below the limit, so adding 5 would pass it by 4 and is cut to the
// limit.
TEST_F(StatsSettingsTest, CountersAtTheTopOfTheRangeSaturate) {
  stats.gamesPlayed = {std::numeric_limits<int>::max(), 0, 0};
  stats.currentWinningStreak = {std::numeric_limits<int>::max() - 1, 0, 0};
  stats.UpdateStats(0, StatsType::gamesPlayed, 1);
  stats.UpdateStats(0, StatsType::currentWinningStreak, 5);
  stats.UpdateStats(7, StatsType::numberedDealsWon, 1);
  // The update before this created the entry; now its count is set to the limit so that the next
  // win would overflow it.
  stats.numberedDealsWon[7] = std::numeric_limits<int>::max();
  stats.UpdateStats(7, StatsType::numberedDealsWon, 1);
  EXPECT_EQ(stats.gamesPlayed[0], std::numeric_limits<int>::max());
  EXPECT_EQ(stats.currentWinningStreak[0], std::numeric_limits<int>::max());
  EXPECT_EQ(stats.numberedDealsWon[7], std::numeric_limits<int>::max());
}

// The rate is won * 100 / played in whole numbers: 200 / 3 gives 66 and 500 / 7 gives 71. There is
// no rate when nothing was played, which would divide by zero, or when more games were won than
// played.
TEST_F(StatsSettingsTest, WinRateIsTruncatedNotRounded) {
  struct Case {
    int played;
    int won;
    std::optional<int> rate;
  };
  const Case cases[] = {{3, 1, 33}, {3, 2, 66}, {3, 3, 100}, {7, 5, 71}, {1, 0, 0},
                        {0, 0, std::nullopt}, {2, 3, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(StatsSettings::WinRatePercent(c.played, c.won), c.rate) << c.played << "/" << c.won;
  }
}

TEST_F(StatsSettingsTest, RecomputedWinRatesKeepRatesThatCantBeComputed) {
  stats.gamesPlayed = {3, 0, 3};
  stats.gamesWon = {2, 0, 1};
  // Slot 1 has no games, so its rate can't be computed and the 40 stays. The other slots become
  // 200 / 3 = 66 and 100 / 3 = 33.
  stats.winRate = {0, 40, 0};
  stats.RecomputeWinRates();
  EXPECT_EQ(stats.winRate, (Slots{66, 40, 33}));
}

TEST_F(StatsSettingsTest, TotalGamesPlayedSumsTheSlots) {
  // Assigned directly without an update, so the total must come from the slots in memory, not from
  // the stored record.
  stats.gamesPlayed = {2, 3, 4};
  EXPECT_EQ(stats.TotalGamesPlayed(), 9);
  EXPECT_FALSE(stats.ShowAdBasedOnGamesPlayed());
}

// A plain TEST without the fixture, so that no StatsSettings exists at the start and Instance has
// to throw.
TEST(StatsSettingsInstanceTest, TheLiveStoreIsPublishedWhileItLives) {
  EXPECT_THROW(StatsSettings::Instance(), std::logic_error);
  {
    // Construction publishes the object and the end of the block withdraws it. Without the
    // withdrawal Instance would hand out a dangling reference.
    StatsSettings live;
    EXPECT_EQ(&StatsSettings::Instance(), &live);
  }
  try {
    StatsSettings::Instance();
    FAIL();
  } catch (const std::logic_error& error) {
    // The text is compared exactly, including the space at its end.
    EXPECT_STREQ(error.what(), "StatsSetting Not In Hierarchy ");
  }
}

TEST_F(StatsSettingsTest, StoreInTheSceneLoadsOnItsFirstFrame) {
  stats.UpdateStats(1, StatsType::gamesWon, 4);
  platform::World world;
  auto* live = world.Root().CreateChild("stats")->AddComponent<StatsSettings>();
  // Adding the component doesn't load the record yet. Until the world has advanced one frame,
  // readers see the defaults.
  EXPECT_EQ(live->gamesWon[1], 0);
  world.Advance(1.0 / 60.0);
  EXPECT_EQ(live->gamesWon[1], 4);
  EXPECT_EQ(&StatsSettings::Instance(), live);
}

}  // namespace
}  // namespace control
