/*
 * Drives the calendar screen through its click handlers and checks what reaches the cells, the
 * texts, the settings and the store. Marks and settings are mostly prepared before Open, because
 * opening picks the month, reads the marks and selects a day in one go. That selection is the
 * latest playable day without a mark, and the search moves to earlier months when the shown one
 * has none left. Selecting a day writes the played date into the settings, which is what a later
 * deal works from.
 */
#include "CalendarFixture.h"

#include "platform/scene/Text.h"
#include "storage/PrefKeys.h"

namespace ui::testing {
namespace {

using daily::CalendarDate;

class CalendarScreenTest : public CalendarFixture {};

TEST_F(CalendarScreenTest, OpensOnTodaysMonthWithTheDaysUpToTodayPlayable) {
  CalendarScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->currentMonth, 3);
  EXPECT_EQ(screen->currentYear, 2024);
  EXPECT_EQ(View()->monthYearText->String(), "MARCH 2024");
  EXPECT_EQ(screen->cellBaseShift, 4) << "1 March 2024 is a Friday";

  for (int cell = 0; cell < 4; ++cell) EXPECT_FALSE(Shown(cell)) << "cell " << cell << " precedes the 1st";
  for (int day = 1; day <= 31; ++day) {
    // Day 1 sits at the base shift of 4, so a day's cell is 4 + day - 1: day 1 in cell 4, day 31
    // in cell 34.
    const int cell = 3 + day;
    EXPECT_TRUE(Shown(cell)) << "day " << day;
    EXPECT_EQ(Cell(cell).GetDate(), day);
    EXPECT_EQ(Cell(cell).IsActiveCell(), day <= 10) << "day " << day;
    EXPECT_EQ(Cell(cell).dateText->GetColor(), day <= 10 ? Cell(cell).colorDayShow : Cell(cell).colorDayHide);
  }
  for (int cell = 36; cell < 42; ++cell) EXPECT_FALSE(Shown(cell)) << "cell " << cell << " follows the 31st";

  // Nothing is marked: the latest playable day, today, is selected.
  EXPECT_EQ(screen->cellClickIndex, CellOf(10));
  EXPECT_TRUE(Halo(CellOf(10)));
  EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 3, 10}));
  EXPECT_EQ(screen->txtDateTime.front()->String(), "March 10");
  // Opening writes a ranking record even for a month without marks.
  EXPECT_TRUE(store.HasKey(storage::PrefKeys::MonthDayMark(0, 3, 2024))) << "the shown month got its ranking";
  EXPECT_TRUE(store.HasKey(storage::PrefKeys::Setting)) << "set-up saves the settings record";
}

TEST_F(CalendarScreenTest, SeptemberStartsOnASundayInTheLastColumn) {
  // Today has to change before Open, since the screen takes its first month from it.
  today.date = {2024, 9, 30};
  CalendarScreen* screen = Open();
  EXPECT_EQ(screen->cellBaseShift, 6);
  EXPECT_EQ(Cell(6).GetDate(), 1);
  // With a shift of 6, day 30 lands in cell 6 + 29 = 35, the first cell of the sixth row.
  // September 2024 therefore needs the full 42-cell grid.
  EXPECT_EQ(Cell(35).GetDate(), 30);
  EXPECT_FALSE(Shown(5));
  EXPECT_FALSE(Shown(36));
}

TEST_F(CalendarScreenTest, ArrowsAndPagingBetweenTheStartMonthAndToday) {
  CalendarScreen* screen = Open();
  CalendarLayoutView* view = View();
  // A hidden arrow stays in the scene with zero alpha, so both its opacity and its touch state
  // must be checked.
  auto shown = [](platform::Node* arrow) { return arrow->Alpha() == 1.0f && arrow->Touchable(); };
  EXPECT_TRUE(shown(view->prevArrow));
  EXPECT_FALSE(shown(view->nextArrow));

  screen->OnPrevMonthClick();
  EXPECT_EQ(view->monthYearText->String(), "FEBRUARY 2024");
  EXPECT_FALSE(shown(view->prevArrow)) << "February is the start month";
  EXPECT_TRUE(shown(view->nextArrow));
  // The start date is 15 February, yet the days before it are active too. CellOf is asked again
  // after paging because February 2024 begins on a Thursday, in column 3 instead of 4.
  for (int day = 1; day <= 29; ++day) EXPECT_TRUE(Cell(CellOf(day)).IsActiveCell()) << "February " << day;
  EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(screen->txtDateTime.front()->String(), "February 29");

  screen->OnNextMonthClick();
  EXPECT_EQ(view->monthYearText->String(), "MARCH 2024");
  EXPECT_TRUE(shown(view->prevArrow));
  EXPECT_FALSE(shown(view->nextArrow));
}

// Three steps back from March pass the start month and reach December 2023. The handler itself
// does not stop at the start; the limit for the player is the hidden arrow.
TEST_F(CalendarScreenTest, PagingCrossesTheYearBothWays) {
  CalendarScreen* screen = Open();
  for (int i = 0; i < 3; ++i) screen->OnPrevMonthClick();
  EXPECT_EQ(screen->currentMonth, 12);
  EXPECT_EQ(screen->currentYear, 2023);
  screen->OnNextMonthClick();
  EXPECT_EQ(screen->currentMonth, 1);
  EXPECT_EQ(screen->currentYear, 2024);
}

TEST_F(CalendarScreenTest, CompletedDaysShowTheBoardAndTheSelectionSkipsThem) {
  Mark(3, 2024, {2, 9, 10});
  CalendarScreen* screen = Open();
  for (int day = 1; day <= 31; ++day) {
    const bool completed = day == 2 || day == 9 || day == 10;
    EXPECT_EQ(Completed(CellOf(day)), completed) << "day " << day;
    EXPECT_EQ(Cell(CellOf(day)).dateText->GetNode().ActiveSelf(), !completed) << "day " << day;
  }
  // Days 10 and 9 are marked, so the search from today downwards stops at 8. The lower mark on day
  // 2 has no influence.
  EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 3, 8})) << "the latest unmarked playable day";
  EXPECT_TRUE(Halo(CellOf(8)));
  EXPECT_EQ(screen->txtDateTime.front()->String(), "March 8");
  EXPECT_EQ(View()->progressText->String(), "3/31");
  EXPECT_FLOAT_EQ(View()->FillAmount(), 3.0f / 31.0f);
}

// Days 11 to 31 of March are unmarked but lie in the future, so they do not count as open. The
// search goes on into February, passes the marked 29th and settles on the 28th.
TEST_F(CalendarScreenTest, AMonthCompletedUpToTodayPagesBackToTheLatestOpenDay) {
  MarkRange(3, 2024, 1, 10);
  Mark(2, 2024, {29});
  CalendarScreen* screen = Open();
  EXPECT_EQ(screen->currentMonth, 2);
  EXPECT_EQ(View()->monthYearText->String(), "FEBRUARY 2024");
  EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 2, 28}));
  EXPECT_TRUE(Halo(CellOf(28)));
  EXPECT_TRUE(Completed(CellOf(29)));
  // Arrows and progress belong to the month finally shown.
  EXPECT_FALSE(View()->prevArrow->Touchable());
  EXPECT_TRUE(View()->nextArrow->Touchable());
  EXPECT_EQ(View()->progressText->String(), "1/29");
}

// The automatic search is not bound by the start month: with February full as well, it takes the
// last day of January.
TEST_F(CalendarScreenTest, PagingBackMayGoPastTheStartMonth) {
  MarkRange(3, 2024, 1, 10);
  MarkRange(2, 2024, 1, 29);
  Open();
  EXPECT_EQ(View()->monthYearText->String(), "JANUARY 2024");
  EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 1, 31}));
  EXPECT_FALSE(View()->prevArrow->Touchable()) << "before the start month the previous arrow stays hidden";
}

TEST_F(CalendarScreenTest, AWonDayIsShownOnceAndThenForgotten) {
  Mark(3, 2024, {7});
  // These fields describe the game just played, as they stand when the player returns from it.
  // They must be set before Open, which uses them up: the flag is cleared and the played date is
  // overwritten.
  auto& s = Settings();
  s.calendarGameDay = 7;
  s.calendarGameMonth = 3;
  s.calendarGameYear = 2024;
  s.isGameWon = true;
  Open();
  EXPECT_TRUE(Completed(CellOf(7)));
  EXPECT_FALSE(s.isGameWon);
  EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 3, 10})) << "the played date moves on to the next open day";
}

TEST_F(CalendarScreenTest, SelectingAPlayableDaySetsTheDateAndItsChallengeData) {
  Mark(3, 2024, {5});
  CalendarScreen* screen = Open();
  auto& s = Settings();
  s.isOneCardSet = true;
  // Opening has already selected a day, so the value is zeroed here to prove that the tap itself
  // sets it to 1.
  s.calendarTryEarnPoints = 0;

  screen->OnCellCick(CellOf(5));
  EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 3, 5})) << "a completed day can be played again";
  EXPECT_EQ(s.calendarTryEarnPoints, 1);
  // The current one-card choice is copied into the calendar's own setting at the moment of
  // selection.
  EXPECT_TRUE(s.calendarIsOneCardSet);
  EXPECT_EQ(screen->cellClickIndex, CellOf(5));
  EXPECT_TRUE(Halo(CellOf(5)));
  EXPECT_FALSE(Halo(CellOf(10))) << "the halo moved";
  EXPECT_EQ(screen->txtDateTime.front()->String(), "March 5");
  EXPECT_TRUE(Completed(CellOf(5))) << "selecting keeps the mark";
  // The key is built from a two-digit day, a two-digit month and the year, followed by D1 or D2: 5
  // March 2024 gives 05032024D1. The settings must hold the same text as the store.
  ASSERT_TRUE(store.HasKey("05032024D1"));
  EXPECT_EQ(s.calendarData[0], store.GetString("05032024D1"));
  EXPECT_EQ(s.calendarData[1], store.GetString("05032024D2"));
}

TEST_F(CalendarScreenTest, TapsOnFutureOrEmptyCellsChangeNothing) {
  CalendarScreen* screen = Open();
  Settings().calendarTryEarnPoints = 0;
  // Cells 14 and 34 hold future days, 0 and 41 are empty cells before and after the month, and -1
  // and 42 lie just outside the grid. The handler has to take all of them without touching the
  // selection.
  for (int cell : {CellOf(11), CellOf(31), 0, 41, -1, 42}) {
    screen->OnCellCick(cell);
    EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 3, 10})) << "cell " << cell;
    EXPECT_EQ(screen->cellClickIndex, CellOf(10));
  }
  EXPECT_EQ(Settings().calendarTryEarnPoints, 0);
  EXPECT_TRUE(Halo(CellOf(10)));
  EXPECT_FALSE(store.HasKey("11032024D1")) << "no challenge data drawn for a future day";
}

// The gap in the stored months must not keep March from counting its own marks, 5 of 31.
TEST_F(CalendarScreenTest, AMonthAfterOneNeverShownShowsItsProgress) {
  // January was shown, February never; March, shown now, has five days done.
  Mark(1, 2024, {3});
  Mark(3, 2024, {1, 2, 3, 4, 5});
  Open();
  EXPECT_EQ(View()->progressText->String(), "5/31");
  EXPECT_GT(View()->FillAmount(), 0.0f);
}

TEST_F(CalendarScreenTest, BackKeyAndCloseLeaveTheCalendar) {
  CalendarScreen* screen = Open();
  screen->OnClose();
  // The window is looked up after the world has advanced, not straight after the call.
  world.Advance(0.1);
  EXPECT_EQ(CalendarWindow(), nullptr);

  Open();
  world.Events().KeyDown({platform::Key::Escape});
  world.Events().KeyUp({platform::Key::Escape});
  world.Advance(0.1);
  EXPECT_EQ(CalendarWindow(), nullptr);
}

}  // namespace
}  // namespace ui::testing
