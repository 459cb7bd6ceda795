/*
 * Exercises the calendar's storage and medal rules against an in-memory store. The tests save a
 * month's day marks through the calendar, then look at the raw keys in the fixture's store or load
 * the marks back. Counting the marks gives a month's earn, the thresholds in the settings turn
 * that into a medal, and the month list gathers these records for lookup. The fixture's today, 15
 * June 2024, bounds that list. Day challenges share the store under keys of their own.
 */
#include "daily/CalendarIOManager.h"

#include <string>

#include "DailyFixture.h"

namespace daily {
namespace {

class CalendarIOManagerTest : public DailyFixture {
 protected:
  // Marks the first days of a month: MarksOn(12) sets indexes 0 to 11. The index isn't checked, so
  // days must not exceed the size of the ranking.
  CalendarIOManager::Ranking MarksOn(int days) {
    CalendarIOManager::Ranking ranking{};
    for (int d = 0; d < days; ++d) ranking[d] = 1;
    return ranking;
  }

  CalendarIOManager calendar;
};

TEST_F(CalendarIOManagerTest, FebruaryOfALeapYearWritesTwentyNineKeysOnly) {
  CalendarIOManager::Ranking ranking{};
  // Marks indexes 29 and 30 too, for which February 2024 has no day, so the save has to leave them
  // out.
  ranking.fill(1);
  calendar.SaveMonthRanking(2, 2024, ranking);

  // The day in a mark's key counts from zero: 00 is the 1st and 28 is the 29th. The default -5 is
  // no mark value, so a missing key stands out from a stored 0.
  EXPECT_EQ(store.GetInt("00022024", -5), 1);
  EXPECT_EQ(store.GetInt("28022024", -5), 1);
  EXPECT_FALSE(store.HasKey("29022024"));
  EXPECT_FALSE(store.HasKey("30022024"));

  const auto loaded = calendar.LoadMonthRanking(2, 2024);
  EXPECT_EQ(calendar.CountMedals(loaded), 29);
  // Indexes past the month's end read as 0, though the ranking that was saved held 1 there.
  EXPECT_EQ(loaded[29], 0);
  EXPECT_EQ(loaded[30], 0);
}

TEST_F(CalendarIOManagerTest, MarksUseTheStoredKeyRule) {
  CalendarIOManager::Ranking ranking{};
  ranking[8] = 1;
  calendar.SaveMonthRanking(8, 2024, ranking);
  ranking = {};
  ranking[9] = 1;
  calendar.SaveMonthRanking(9, 2024, ranking);
  ranking = {};
  ranking[30] = 1;
  calendar.SaveMonthRanking(12, 2024, ranking);

  // Day and month follow the same padding: 8 is written 08, but 9 stays a single digit, so index 9
  // of month 9 gives 992024. Marks are found again only under the same spelling, so another
  // padding would lose those already stored.
  EXPECT_EQ(store.GetInt("08082024"), 1);
  EXPECT_EQ(store.GetInt("992024"), 1);
  EXPECT_EQ(store.GetInt("30122024"), 1);
}

TEST_F(CalendarIOManagerTest, UnwrittenMonthReadsZeroAndHasNoRanking) {
  EXPECT_FALSE(calendar.HasMonthRanking(3, 2024));
  EXPECT_EQ(calendar.CountMedals(calendar.LoadMonthRanking(3, 2024)), 0);
  // Saving a month of zeros is enough to give it a ranking: what counts is that it was written,
  // not that a day was completed.
  calendar.SaveMonthRanking(3, 2024, {});
  EXPECT_TRUE(calendar.HasMonthRanking(3, 2024));
}

TEST_F(CalendarIOManagerTest, MedalLevelsAndMarksToNext) {
  Settings().calendarRankLevelUp = {10, 20, 28};
  struct Case {
    int earn;
    int level;
    int toNext;
  };
  // The level is the number of thresholds reached, and a threshold counts as soon as it is
  // equalled. With 19, only 10 is reached, so the level is 1 and 20 - 19 = 1 is missing. From 28
  // on nothing is left to reach, so toNext stays 0.
  const Case cases[] = {{0, 0, 10}, {9, 0, 1}, {10, 1, 10}, {19, 1, 1}, {20, 2, 8}, {27, 2, 1}, {28, 3, 0}, {31, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("earn " + std::to_string(c.earn));
    EXPECT_EQ(calendar.MedalType(c.earn, 1), c.level);
    EXPECT_EQ(calendar.MedalToNextType(c.earn, 1), c.toNext);
  }
  // The multiplier scales every threshold.
  EXPECT_EQ(calendar.MedalType(19, 2), 0);
  // The first threshold becomes 10 x 2 = 20, which leaves 20 - 19 = 1.
  EXPECT_EQ(calendar.MedalToNextType(19, 2), 1);
}

TEST_F(CalendarIOManagerTest, EmptyThresholdsGiveLevelZeroAndNothingToNext) {
  Settings().calendarRankLevelUp.clear();
  EXPECT_EQ(calendar.MedalType(0, 1), 0);
  EXPECT_EQ(calendar.MedalType(31, 1), 0);
  EXPECT_EQ(calendar.MedalToNextType(5, 1), 0);
}

TEST_F(CalendarIOManagerTest, MonthRecordCountsCompletedDays) {
  Settings().calendarRankLevelUp = {10, 20, 28};
  calendar.SaveMonthRanking(4, 2024, MarksOn(12));
  const auto data = calendar.CreateTournamentData(4, 2024);
  // 12 marks pass the threshold 10 but not 20, hence Bronze; the last field is April's 30 days.
  EXPECT_EQ(data, (CalendarMonthData{2024, 4, MedalType::Bronze, 12, 30}));
}

// March was never shown, so it has no ranking: the months after it are listed all the same.
TEST_F(CalendarIOManagerTest, MonthListSkipsAMonthNeverShown) {
  Settings().calendarRankLevelUp = {10, 20, 28};
  calendar.SaveMonthRanking(1, 2024, MarksOn(3));
  calendar.SaveMonthRanking(2, 2024, MarksOn(20));
  calendar.SaveMonthRanking(4, 2024, MarksOn(12));

  const auto list = calendar.InitTournament();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], (CalendarMonthData{2024, 1, MedalType::None, 3, 31}));
  EXPECT_EQ(list[1], (CalendarMonthData{2024, 2, MedalType::Silver, 20, 29}));
  EXPECT_EQ(list[2], (CalendarMonthData{2024, 4, MedalType::Bronze, 12, 30}));

  // The second field is what is missing to the next medal: 20 - 12 = 8. For a month without a
  // record the same sum gives 10 - (-1) = 11.
  EXPECT_EQ(calendar.GetMonthRankingData(4, 2024, list), (CalendarInfoData{MedalType::Bronze, 8, 12, 30}));
  // March itself has no record; its needToNext comes from earn -1 like any value.
  EXPECT_EQ(calendar.GetMonthRankingData(3, 2024, list), (CalendarInfoData{MedalType::None, 11, -1, -1}));
}

TEST_F(CalendarIOManagerTest, MonthListCrossesTheYearFromTheFirstMonth) {
  calendar.SaveMonthRanking(10, 2019, {});
  calendar.SaveMonthRanking(11, 2019, {});
  calendar.SaveMonthRanking(12, 2019, {});
  calendar.SaveMonthRanking(1, 2020, MarksOn(1));
  const auto list = calendar.InitTournament();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.front().month, 10);
  EXPECT_EQ(list.back().year, 2020);
  EXPECT_EQ(list.back().earn, 1);
}

TEST_F(CalendarIOManagerTest, MonthListIsEmptyWhenNoMonthHasARanking) {
  EXPECT_TRUE(calendar.InitTournament().empty());
  // Nor is a ranking of a month after this one.
  calendar.SaveMonthRanking(6, 2026, {});
  // June 2026 lies after the fixture's June 2024, so its ranking is stored but not listed.
  EXPECT_TRUE(calendar.InitTournament().empty());
}

TEST_F(CalendarIOManagerTest, LastMatchingRecordWins) {
  const std::vector<CalendarMonthData> list = {{2024, 5, MedalType::None, 1, 31}, {2024, 5, MedalType::Gold, 30, 31}};
  EXPECT_EQ(calendar.GetMonthRankingData(5, 2024, list).earn, 30);
}

TEST_F(CalendarIOManagerTest, DayChallengeIsDrawnOnceAndThenReadFromTheStore) {
  Settings().textAssetThreeCards.text = "deck3\r\nsolution3\r\n";
  Settings().textAssetOneCard.text = "deck1\r\nsolution1\r\n";
  Settings().isOneCardSet = false;

  const auto first = calendar.GetDayChallenge(5, 3, 2024);
  EXPECT_EQ(first, (std::array<std::string, 2>{"deck3", "solution3"}));
  // The day enters this key as passed, so 5 gives 05. D1 holds the deck and D2 its solution.
  EXPECT_EQ(store.GetString("05032024D1"), "deck3");
  EXPECT_EQ(store.GetString("05032024D2"), "solution3");

  // Switching the card mode must not change a date already drawn: its stored pair is returned.
  Settings().isOneCardSet = true;
  EXPECT_EQ(calendar.GetDayChallenge(5, 3, 2024), first);
  // Another date draws from the one-card text now.
  EXPECT_EQ(calendar.GetDayChallenge(6, 3, 2024)[0], "deck1");
}

TEST_F(CalendarIOManagerTest, DayChallengeWithOneKeyMissingIsDrawnAgain) {
  Settings().textAssetThreeCards.text = "A\r\nB\r\n";
  // Only the deck is stored. Both halves are replaced, because an old deck beside a newly drawn
  // solution would not belong together.
  store.SetString("05032024D1", "old");
  EXPECT_EQ(calendar.GetDayChallenge(5, 3, 2024)[0], "A");
  EXPECT_EQ(store.GetString("05032024D1"), "A");
}

}  // namespace
}  // namespace daily
