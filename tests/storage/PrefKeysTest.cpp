/*
 * Pins the exact text of the keys PrefKeys builds from dates and experiment names. The date keys
 * run through a parameterized test fed by a table, the others through plain tests. Expected keys
 * are literals, so a change in padding or letter case fails here.
 */
#include "storage/PrefKeys.h"

#include <gtest/gtest.h>

#include <ostream>

namespace storage {
namespace {

struct DateKeyCase {
  int dayIndex;
  int month;
  int year;
  const char* key;
};

// gtest finds this by argument-dependent lookup and prints the key for a failing case instead of
// the struct's bytes.
void PrintTo(const DateKeyCase& c, std::ostream* os) { *os << c.key; }

class MonthDayMarkTest : public ::testing::TestWithParam<DateKeyCase> {};

TEST_P(MonthDayMarkTest, PadsDayAndMonthOfEightOrLess) {
  const auto& c = GetParam();
  EXPECT_EQ(PrefKeys::MonthDayMark(c.dayIndex, c.month, c.year), c.key);
}

// The rows straddle the padding edge: 8 and 8 give "0808" before the year, while 9 and 9 give only
// "99". Day 0 is padded to "00".
INSTANTIATE_TEST_SUITE_P(Keys, MonthDayMarkTest,
                         ::testing::Values(DateKeyCase{0, 1, 2024, "00012024"},
                                           DateKeyCase{8, 8, 2024, "08082024"},
                                           DateKeyCase{9, 9, 2024, "992024"},
                                           DateKeyCase{30, 12, 2024, "30122024"},
                                           DateKeyCase{9, 10, 2023, "9102023"},
                                           DateKeyCase{0, 9, 2023, "0092023"},
                                           DateKeyCase{28, 2, 2024, "28022024"},
                                           DateKeyCase{10, 11, 2025, "10112025"}));

TEST(DayChallengeKeys, AppendD1AndD2ToTheDateOfTheDayPassed) {
  EXPECT_EQ(PrefKeys::DayChallengeFirst(5, 3, 2024), "05032024D1");
  EXPECT_EQ(PrefKeys::DayChallengeSecond(5, 3, 2024), "05032024D2");
  // The day value is the calendar day here, so the 9th gets no zero either.
  EXPECT_EQ(PrefKeys::DayChallengeFirst(9, 9, 2024), "992024D1");
}

TEST(ExperimentKey, UpperCasesTheExperimentName) {
  EXPECT_EQ(PrefKeys::ExperimentLastValue("defaultCardBack"), "experiment-DEFAULTCARDBACK-lastValue");
}

}  // namespace
}  // namespace storage
