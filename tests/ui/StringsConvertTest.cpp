/*
 * Pins the texts made from seconds, small numbers and percentages, including the change of format
 * at one hour.
 */
#include <gtest/gtest.h>

#include "ui/StringsConvert.h"

namespace ui {
namespace {

// 3599 is the last value without an hour part. 3725 is 3600 + 2 * 60 + 5, hence 1h:02:05; the hour
// itself is not padded.
TEST(StringsConvertTest, MinutesAndSecondsWithHoursFromOneHourOn) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00"},   {5, "00:05"},      {59, "00:59"},      {60, "01:00"},    {75, "01:15"},
               {3599, "59:59"}, {3600, "1h:00:00"}, {3725, "1h:02:05"}, {36000, "10h:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(StringsConvert::ConvertToMinutesSeconds(c.seconds), c.text) << c.seconds;
}

TEST(StringsConvertTest, DoubleDigitAndPercent) {
  EXPECT_EQ(StringsConvert::DoubleDigit(7), "07");
  EXPECT_EQ(StringsConvert::DoubleDigit(12), "12");
  EXPECT_EQ(StringsConvert::DoubleDigit(100), "100");
  EXPECT_EQ(StringsConvert::ConcatPersent(45), "45%");
  EXPECT_EQ(StringsConvert::ConcatPersent(0), "0%");
}

}  // namespace
}  // namespace ui
