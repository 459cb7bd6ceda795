/*
 * Checks what the statistics window shows for given statistics and marked calendar days, and what
 * the two buttons of its reset dialog do. Each test first puts its values into the stats component
 * or the store, then calls Open and reads the labels and fields of the screen. The date is pinned,
 * so which months count does not depend on the day the tests run.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "control/StatsType.h"
#include "daily/DateSource.h"
#include "storage/PrefKeys.h"
#include "ui/windows/StatsScreen.h"

namespace ui {
namespace {

using testing::UiFixture;

// Pins today to 15 March 2024, which makes February a past month and April a future one.
class FixedDate : public daily::IDateSource {
 public:
  daily::CalendarDate Today() const override { return {2024, 3, 15}; }
};

class StatsScreenTest : public UiFixture {
 protected:
  // The source is installed by address. The member date is already built when this body runs and
  // still alive when the destructor body uninstalls it, so no dangling pointer stays behind for
  // later tests.
  StatsScreenTest() { daily::DateSource::Install(&date); }
  ~StatsScreenTest() override { daily::DateSource::Install(nullptr); }

  StatsScreen* Open() {
    manager->ShowStats();
    host.Advance(0.5);
    return Find("StatsPref")->GetComponent<StatsScreen>();
  }
  // Day indexes start at 0: ten days write the marks 0 to 9, each with the value 1 that counts as
  // a crown.
  void MarkDays(int days, int month, int year) {
    for (int d = 0; d < days; ++d) store.SetInt(storage::PrefKeys::MonthDayMark(d, month, year), 1);
  }

  FixedDate date;
};

// Counts start at a plain 0, while the records show a dash, so that no record can't be mistaken
// for a result of zero.
TEST_F(StatsScreenTest, FreshStatisticsShowZerosAndNoRecordsInEveryGroup) {
  StatsScreen* screen = Open();
  for (const StatsGroup& g : screen->statsGroups) {
    EXPECT_EQ(g.GamesPlayed->String(), "0");
    EXPECT_EQ(g.GamesWon->String(), "0");
    EXPECT_EQ(g.WinRate->String(), "0%");
    EXPECT_EQ(g.ShortestTime->String(), "—");
    EXPECT_EQ(g.Moves->String(), "—");
  }
  EXPECT_EQ(screen->textCrowns->String(), "0");
  EXPECT_EQ(screen->textTropy->String(), "0");
}

TEST_F(StatsScreenTest, WinRatesAreTruncatedAndValuesLandInTheirSlot) {
  // One win in 3 games is 33.3% and two are 66.7%, shown as 33% and 66%. Five wins in 4 games
  // would give 125%, so the stored 7 stays.
  stats->gamesPlayed = {3, 3, 4};
  stats->gamesWon = {1, 2, 5};  // hard: more won than played keeps the stored rate
  stats->winRate = {0, 0, 7};
  stats->shortestTime = {0, 3725, 59};
  stats->moves = {control::StatsSettings::kNoMoves, 88, 120};
  StatsScreen* screen = Open();
  EXPECT_EQ(screen->statsGroups[0].WinRate->String(), "33%");
  EXPECT_EQ(screen->statsGroups[1].WinRate->String(), "66%");
  EXPECT_EQ(screen->statsGroups[2].WinRate->String(), "7%");
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
  EXPECT_EQ(screen->statsGroups[1].ShortestTime->String(), "1h:02:05");
  // A slot whose stored records say none (a win before they were kept) shows none.
  EXPECT_EQ(screen->statsGroups[0].Moves->String(), "—");
  EXPECT_EQ(screen->statsGroups[0].ShortestTime->String(), "—");
  EXPECT_EQ(screen->statsGroups[1].Moves->String(), "88");
  EXPECT_EQ(screen->statsGroups[2].GamesWon->String(), "5");
  // The computed rate is also written back to the statistics, where it replaces the 0 set above.
  EXPECT_EQ(stats->winRate[1], 66);
  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("ui_stats_window.png")));
}

TEST_F(StatsScreenTest, TenMarkedDaysMakeATrophyNineDoNot) {
  MarkDays(10, 2, 2024);
  MarkDays(9, 12, 2023);
  store.SetInt(storage::PrefKeys::MonthDayMark(3, 1, 2024), 2);  // a day marked otherwise is no crown
  MarkDays(12, 4, 2024);                                          // next month: not counted yet
  StatsScreen* screen = Open();
  // 10 from February and 9 from December make 19; the January mark of 2 and the 12 April days add
  // nothing. Only February reaches the ten days of a trophy.
  EXPECT_EQ(screen->crowns, 19);
  EXPECT_EQ(screen->tropy, 1);
  EXPECT_EQ(screen->textCrowns->String(), "19");
}

TEST_F(StatsScreenTest, ResetDialogOkClearsTheStatisticsButKeepsTheCrowns) {
  stats->gamesPlayed = {5, 0, 0};
  stats->gamesWon = {4, 0, 0};
  MarkDays(3, 3, 2024);
  StatsScreen* screen = Open();
  Tap(*Find("StatsPref")->FindDescendant("Reset"));
  host.Advance(0.5);
  platform::Node* dialog = Find("DialogPref");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog->FindDescendant("Title")), "RESET STATS");
  EXPECT_EQ(TextOf(dialog->FindDescendant("Info")), "Delete all stats data.\nAre you sure?");
  // The first button confirms; the cancel test taps the second, so both depend on this order.
  Tap(*dialog->FindDescendant("Buttons")->Child(0));
  host.Advance(0.5);
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{"StatsPref"});
  EXPECT_EQ(stats->gamesPlayed[0], 0);
  // Moves go back to the no-record value and not to 0, which is what brings the dash back.
  EXPECT_EQ(stats->moves[0], control::StatsSettings::kNoMoves);
  // The screen was opened before the reset, so its labels have to follow without reopening.
  EXPECT_EQ(screen->statsGroups[0].GamesPlayed->String(), "0");
  EXPECT_EQ(screen->statsGroups[0].Moves->String(), "—");
  EXPECT_EQ(screen->statsGroups[0].ShortestTime->String(), "—");
  EXPECT_EQ(screen->crowns, 3);
}

TEST_F(StatsScreenTest, ResetDialogCancelKeepsEverything) {
  stats->gamesPlayed = {5, 0, 0};
  Open();
  Tap(*Find("StatsPref")->FindDescendant("Reset"));
  host.Advance(0.5);
  Tap(*Find("DialogPref")->FindDescendant("Buttons")->Child(1));
  host.Advance(0.5);
  EXPECT_EQ(stats->gamesPlayed[0], 5);
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{"StatsPref"});
}

}  // namespace
}  // namespace ui
