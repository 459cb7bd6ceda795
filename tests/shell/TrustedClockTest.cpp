/*
 * Tests a clock that is fed by two functions, the device time and an uptime, both moved by hand.
 * Until it is synchronised it repeats the device time; afterwards it adds the elapsed uptime to
 * the time it was given. Moving both sources together plays the passing of time, and moving the
 * device alone plays a changed device clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Log.h"
#include "shell/TrustedClock.h"

namespace shell {
namespace {

using std::chrono::seconds;
using TimePoint = TrustedClock::TimePoint;

// 2026-03-01 12:00:00 UTC.
const TimePoint kDeviceStart = TimePoint(seconds(1772366400));

// A device clock and an uptime that the test moves.
struct Clocks {
  TimePoint device = kDeviceStart;
  double uptime = 0.0;
  TrustedClock clock{[this] { return device; }, [this] { return uptime; }};

  void Pass(double s) {
    uptime += s;
    device += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(s));
  }
};

TEST(TrustedClock, FollowsTheDeviceUntilSynchronised) {
  Clocks c;
  EXPECT_EQ(c.clock.Status(), TimeUpdateStatus::Pending);
  c.Pass(5);
  EXPECT_EQ(c.clock.GetUtcNow(), kDeviceStart + seconds(5));
  c.device += seconds(3600);
  EXPECT_EQ(c.clock.GetUtcNow(), kDeviceStart + seconds(3605));
}

TEST(TrustedClock, OnceSynchronisedCountsUptimeAndIgnoresDeviceChanges) {
  Clocks c;
  c.Pass(2);
  const TimePoint server = c.device + seconds(600);  // the device runs ten minutes slow
  c.clock.SynchronizeTo(server);
  EXPECT_EQ(c.clock.Status(), TimeUpdateStatus::Success);
  EXPECT_EQ(c.clock.GetUtcNow(), server);
  // The server time is the start plus 602 s and the uptime is 2 s, so the game started at the
  // start plus 600 s.
  EXPECT_EQ(c.clock.GameStartedTime(), kDeviceStart + seconds(600));
  EXPECT_DOUBLE_EQ(c.clock.SecondsGap(), 600.0);

  c.Pass(10);
  c.device -= seconds(86400);  // the player sets the device a day back
  EXPECT_EQ(c.clock.GetUtcNow(), server + seconds(10));
}

TEST(TrustedClock, GapMovesWhenTheDeviceClockIsChanged) {
  Clocks c;
  c.clock.SynchronizeTo(kDeviceStart);
  c.Pass(300);
  // Passing time moves both sources and leaves the gap alone. Then 100 s stays within the limit of
  // 120, and 100 + 21 = 121 s exceeds it.
  EXPECT_FALSE(c.clock.GapMoved(120));
  c.device += seconds(100);
  EXPECT_FALSE(c.clock.GapMoved(120));
  c.device += seconds(21);
  EXPECT_TRUE(c.clock.GapMoved(120));
}

TEST(TrustedClock, AdvanceDaysMoveEitherWay) {
  Clocks c;
  c.clock.SetAdvanceDays(3);
  EXPECT_EQ(c.clock.GetUtcNow(), kDeviceStart + std::chrono::days(3));
  c.clock.SynchronizeTo(kDeviceStart);
  // Replaces the 3 days instead of adding to them, and the gap check below isn't affected by the
  // shift.
  c.clock.SetAdvanceDays(-2);
  EXPECT_EQ(c.clock.GetUtcNow(), kDeviceStart - std::chrono::days(2));
  EXPECT_FALSE(c.clock.GapMoved(1));
}

TEST(TrustedClock, TicksCountFromYearOne) {
  // Ticks are 100 ns long, ten million to a second; the constant is the Unix epoch counted from
  // year one.
  EXPECT_EQ(TrustedClock::ToTicks(TimePoint{}), 621355968000000000LL);
  Clocks c;
  EXPECT_EQ(c.clock.GetUtcNowTicks(), 621355968000000000LL + 1772366400LL * 10000000LL);
}

TEST(TrustedClock, GameStartedTimeNeedsASuccessfulUpdate) {
  Clocks c;
  EXPECT_THROW(
      {
        try {
          (void)c.clock.GameStartedTime();
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "You can only get GameStartedTime after TimeUpdateStatus is successful!");
          // Thrown again so that EXPECT_THROW sees the exception after its text has been checked.
          throw;
        }
      },
      std::logic_error);
}

TEST(TrustedClock, AFailedUpdateIsLoggedAndFallsBackToTheDevice) {
  Clocks c;
  c.clock.SynchronizeTo(kDeviceStart + seconds(50));
  platform::LogCapture log;
  c.clock.SetStatus(TimeUpdateStatus::Failed);
  EXPECT_TRUE(log.Contains("TimeUpdateStatus failed!"));
  // The 50 s from the earlier synchronisation are gone.
  EXPECT_EQ(c.clock.GetUtcNow(), kDeviceStart);
}

}  // namespace
}  // namespace shell
