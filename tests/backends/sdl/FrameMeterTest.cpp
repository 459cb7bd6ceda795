/*
 * Feeds a frame meter made-up CPU times and timestamps, both in seconds, so that its periods end
 * at known moments without a real clock. Add returns true on the frame that completes a period,
 * and Last then holds that period's summary.
 */
#include <gtest/gtest.h>

#include "backends/sdl/FrameMeter.h"

namespace backends {
namespace {

TEST(FrameMeterTest, OffWithoutAPeriod) {
  FrameMeter meter(0.0);
  EXPECT_FALSE(meter.Enabled());
  EXPECT_FALSE(meter.Add(0.01, 100.0));
}

TEST(FrameMeterTest, SummarisesEachPeriodAndStartsAfresh) {
  FrameMeter meter(1.0);
  EXPECT_FALSE(meter.Add(0.002, 10.0));
  EXPECT_FALSE(meter.Add(0.004, 10.5));
  // This frame comes 1.0 s after the first, so it closes the period and is counted in it: the mean
  // is (2 + 4 + 6) / 3 = 4 ms.
  ASSERT_TRUE(meter.Add(0.006, 11.0));
  EXPECT_EQ(meter.Last().frames, 3);
  EXPECT_DOUBLE_EQ(meter.Last().seconds, 1.0);
  EXPECT_NEAR(meter.Last().meanCpuMs, 4.0, 1e-9);
  EXPECT_NEAR(meter.Last().maxCpuMs, 6.0, 1e-9);
  EXPECT_FALSE(meter.Add(0.001, 11.5));
  // The new period runs from 11.0, where the last one closed, not from its own first frame at
  // 11.5.
  ASSERT_TRUE(meter.Add(0.003, 12.0));
  EXPECT_EQ(meter.Last().frames, 2);
  EXPECT_NEAR(meter.Last().maxCpuMs, 3.0, 1e-9) << "the maximum of the earlier period is forgotten";
}

TEST(FrameMeterTest, CountsPresentedFramesApart) {
  FrameMeter meter(1.0);
  meter.Add(0.001, 10.0, true);
  meter.Add(0.001, 10.5, false);
  ASSERT_TRUE(meter.Add(0.001, 11.0, false));
  EXPECT_EQ(meter.Last().frames, 3);
  EXPECT_EQ(meter.Last().presents, 1);
  EXPECT_NE(FrameMeter::Describe(meter.Last()).find("presents 1 (1.0 per second)"), std::string::npos);
}

TEST(FrameMeterTest, ThePeriodComesFromTheEnvironment) {
  setenv("FREECELL_FRAME_STATS", "0.5", 1);
  EXPECT_DOUBLE_EQ(FrameMeter::PeriodFromEnvironment(), 0.5);
  // Text that isn't a number gives a period of 0, which leaves the meter off.
  setenv("FREECELL_FRAME_STATS", "soon", 1);
  EXPECT_DOUBLE_EQ(FrameMeter::PeriodFromEnvironment(), 0.0);
  unsetenv("FREECELL_FRAME_STATS");
  EXPECT_DOUBLE_EQ(FrameMeter::PeriodFromEnvironment(), 0.0);
}

}  // namespace
}  // namespace backends
