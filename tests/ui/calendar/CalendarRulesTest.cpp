/*
 * Pins down the calendar's date arithmetic, its captions and the nickname rules by calling static
 * functions and plain value types directly, with no world or screen behind them. Today and the
 * start date are passed in as arguments, so results do not depend on the clock. The larger rules
 * run through tables of cases whose failure message names the case. Many cases lie on a year
 * boundary, where comparing month numbers alone gives the wrong answer.
 */
#include <gtest/gtest.h>

#include "daily/CalendarGrid.h"
#include "daily/CalendarTexts.h"
#include "daily/Nickname.h"

namespace daily {
namespace {

TEST(CalendarGridTest, TheFirstOfTheMonthSitsInItsWeekdayColumn) {
  struct Case {
    // Months are written month first, {3, 2024}, while CalendarDate is written year first, {2024,
    // 3, 10}; swapping them still compiles.
    CalendarMonth month;
    int shift;
  };
  const Case cases[] = {
      {{1, 2024}, 0},   // Monday
      {{10, 2024}, 1},  // Tuesday
      {{3, 2024}, 4},   // Friday
      {{6, 2024}, 5},   // Saturday
      {{9, 2024}, 6},   // Sunday
      {{2, 2021}, 0},   // a Monday February of 28 days fills exactly four rows
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalendarGrid::CellBaseShift(c.month), c.shift) << c.month.month << "/" << c.month.year;
  }
}

// The start date sets no lower limit for a single day: 14 February and 5 December 2023 come before
// it and are still playable. The upper limit is today, compared with the year first.
TEST(CalendarGridTest, PlayableDaysRunFromTheStartToTodayAndCoverEarlierMonths) {
  const CalendarDate start{2024, 2, 15};
  const CalendarDate today{2024, 3, 10};
  struct Case {
    CalendarDate day;
    bool playable;
  };
  const Case cases[] = {
      {{2024, 3, 1}, true},    {{2024, 3, 9}, true},    {{2024, 3, 10}, true},  // up to today
      {{2024, 3, 11}, false},  {{2024, 3, 31}, false},                          // the future
      {{2024, 2, 1}, true},    {{2024, 2, 14}, true},   {{2024, 2, 29}, true},  // an earlier month, whole
      {{2024, 2, 15}, true},   {{2023, 12, 5}, true},                           // the start, last year
      {{2025, 1, 5}, false},   {{2025, 2, 20}, false},  // a later year's early month is no past month
      {{2024, 4, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalendarGrid::IsPlayable(c.day, start, today), c.playable)
        << c.day.day << "/" << c.day.month << "/" << c.day.year;
  }
}

// December 2023 against a start in February 2024 guards the year comparison: 12 is greater than 2,
// yet the month lies before the start and has no previous arrow.
TEST(CalendarGridTest, ArrowsStopAtTheStartMonthAndAtTodaysMonth) {
  const CalendarDate start{2024, 2, 15};
  const CalendarDate today{2024, 3, 10};
  EXPECT_TRUE(CalendarGrid::HasPreviousMonth({3, 2024}, start));
  EXPECT_FALSE(CalendarGrid::HasPreviousMonth({2, 2024}, start));
  EXPECT_FALSE(CalendarGrid::HasPreviousMonth({12, 2023}, start));
  EXPECT_TRUE(CalendarGrid::HasNextMonth({2, 2024}, today));
  EXPECT_TRUE(CalendarGrid::HasNextMonth({12, 2023}, today));
  EXPECT_FALSE(CalendarGrid::HasNextMonth({3, 2024}, today));
}

// The list holds six months, oldest first, so its front is the shown month minus five: June 2024
// gives January 2024, and May 2024 already falls back to December 2023.
TEST(CalendarGridTest, CollectionEndsWithTheShownMonthAndCrossesTheYear) {
  const auto months = CalendarGrid::CollectionMonths({3, 2024});
  const std::array<CalendarMonth, 6> expected{{{10, 2023}, {11, 2023}, {12, 2023}, {1, 2024}, {2, 2024}, {3, 2024}}};
  EXPECT_EQ(months, expected);
  EXPECT_EQ(CalendarGrid::CollectionMonths({6, 2024}).front(), (CalendarMonth{1, 2024}));
  EXPECT_EQ(CalendarGrid::CollectionMonths({5, 2024}).front(), (CalendarMonth{12, 2023}));
}

TEST(CalendarMonthTest, StepsAcrossYearEnds) {
  EXPECT_EQ((CalendarMonth{12, 2023}.Next()), (CalendarMonth{1, 2024}));
  EXPECT_EQ((CalendarMonth{1, 2024}.Previous()), (CalendarMonth{12, 2023}));
  // Fifteen months back is one year and three months: March 2024 to March 2023, then to December
  // 2022. A negative remainder must still land in 1 to 12.
  EXPECT_EQ((CalendarMonth{3, 2024}.Plus(-15)), (CalendarMonth{12, 2022}));
  EXPECT_LT((CalendarMonth{12, 2023}), (CalendarMonth{1, 2024}));
}

TEST(CalendarTextsTest, TitlesCaptionsAndLabels) {
  EXPECT_EQ(CalendarTexts::MonthTitle({3, 2024}), "MARCH 2024");
  EXPECT_EQ(CalendarTexts::MonthTitle({9, 2024}), "SEPTEMBER 2024");
  EXPECT_EQ(CalendarTexts::DayCaption({3, 2024}, 7), "March 7");
  EXPECT_EQ(CalendarTexts::DayCaption({2, 2024}, 31), "February 29") << "a day past the end names the last day";
  EXPECT_EQ(CalendarTexts::DayCaption({2, 2023}, 30), "February 28");
  EXPECT_EQ(CalendarTexts::CollectionLabel({10, 2023}), "OCT 2023");
  EXPECT_EQ(CalendarTexts::CollectionLabel({3, 2024}), "MAR 2024");
  EXPECT_EQ(CalendarTexts::MedalName(MedalType::None), "NONE");
  EXPECT_EQ(CalendarTexts::MedalName(MedalType::Silver), "SILVER");
  // Negative counts are printed as they are; the view later turns this text into an empty bar.
  EXPECT_EQ(CalendarTexts::Progress(-1, -1), "-1/-1");
}

TEST(NicknameTest, OnlyAsciiLettersAndDigitsAreAccepted) {
  struct Case {
    const char* name;
    bool accepted;
  };
  const Case cases[] = {
      {"Player1", true}, {"ZZtop2024", true}, {"", true},        {"Bob Smith", false}, {" lead", false},
      {"a_b", false},    {"x-y", false},      {"Zo\xc3\xab", false}, {"tab\t", false},   {"dot.", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Nickname::IsAccepted(c.name), c.accepted) << '"' << c.name << '"';
  // 26 capitals, 26 small letters and 10 digits.
  EXPECT_EQ(Nickname::kAllowed.size(), 62u);
  // The empty name passes IsAccepted, so Resolve is where it falls back to the old name.
  EXPECT_EQ(Nickname::Resolve("", "Old"), "Old");
  EXPECT_EQ(Nickname::Resolve("New", "Old"), "New");
}

}  // namespace
}  // namespace daily
