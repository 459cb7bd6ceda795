/*
 * Checks that TrustedDateSource turns a TrustedClock's time into the right calendar day. The
 * parameterised cases fix an instant and a time zone and compare the local date; the last test
 * moves the device time and the uptime separately after a synchronisation. The clocks read local
 * variables through lambdas, so no case waits for real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "game/TrustedDateSource.h"
#include "shell/TrustedClock.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using platform::testing::ScopedEnv;
using TimePoint = shell::TrustedClock::TimePoint;

// tm counts years from 1900 and months from 0; timegm reads the fields as UTC whatever TZ says,
// where mktime would apply the zone.
TimePoint Utc(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return std::chrono::system_clock::from_time_t(timegm(&t));
}

// The time zone for one case; POSIX zone strings need no zone database on the machine.
class ScopedZone {
 public:
  // env_ is set before the body runs, so tzset already reads the new TZ.
  explicit ScopedZone(const char* zone) : env_("TZ", zone) { tzset(); }
  ~ScopedZone() { tzset(); }

 private:
  ScopedEnv env_;
};

// The name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
struct DateCase {
  std::string name;
  const char* zone;
  TimePoint utc;
  int advanceDays;
  daily::CalendarDate expected;
};

class TrustedDateSourceTest : public ::testing::TestWithParam<DateCase> {};

// The daily deal and the calendar turn over at the player's midnight, not at UTC's.
TEST_P(TrustedDateSourceTest, TodayIsThePlayersLocalDate) {
  const DateCase& c = GetParam();
  ScopedZone zone(c.zone);
  shell::TrustedClock clock([&] { return c.utc; }, [] { return 0.0; });
  clock.SetAdvanceDays(c.advanceDays);
  EXPECT_EQ(TrustedDateSource(clock).Today(), c.expected);
}

// POSIX offsets are what is added to local time to get UTC, so JST-9 is nine hours ahead: 15:30 on
// December 31 is 00:30 on January 1. PST8 is eight behind: 07:59 on March 1 is 23:59 on February
// 29.
INSTANTIATE_TEST_SUITE_P(
    Zones, TrustedDateSourceTest,
    ::testing::Values(DateCase{"UtcAtNoon", "UTC0", Utc(2027, 1, 4, 12, 0), 0, {2027, 1, 4}},
                      DateCase{"TokyoIsAlreadyInTheNewYear", "JST-9", Utc(2026, 12, 31, 15, 30), 0, {2027, 1, 1}},
                      DateCase{"NewYorkIsStillInTheOldYear", "EST5", Utc(2027, 1, 1, 3, 0), 0, {2026, 12, 31}},
                      DateCase{"LeapDayInTheWest", "PST8", Utc(2028, 3, 1, 7, 59), 0, {2028, 2, 29}},
                      DateCase{"AdvanceDaysCrossAMonth", "UTC0", Utc(2027, 1, 31, 23, 0), 1, {2027, 2, 1}}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return info.param.name; });

// Once the time is trusted, moving the device clock no longer changes the day.
TEST(TrustedDateSourceClock, AMovedDeviceClockDoesNotMoveTheTrustedDay) {
  ScopedZone zone("UTC0");
  TimePoint device = Utc(2027, 1, 4, 10, 0);
  double uptime = 0.0;
  shell::TrustedClock clock([&] { return device; }, [&] { return uptime; });
  clock.SynchronizeTo(Utc(2027, 1, 4, 10, 0));
  // The device jumps 47 days while the uptime grows by one hour, so the trusted time is 11:00,
  // still January 4.
  device = Utc(2027, 2, 20, 10, 0);
  uptime = 3600.0;
  EXPECT_EQ(TrustedDateSource(clock).Today(), (daily::CalendarDate{2027, 1, 4}));
  // Fourteen hours after 10:00 is exactly midnight, the first instant of January 5.
  uptime = 14.0 * 3600.0;
  EXPECT_EQ(TrustedDateSource(clock).Today(), (daily::CalendarDate{2027, 1, 5})) << "the day still turns with time";
}

}  // namespace
}  // namespace game
