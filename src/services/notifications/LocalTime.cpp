/*
 * Converts between UTC instants, zone-less local seconds and a fixed 19-character text. Formatting
 * and parsing undo each other for years 0 to 9999, which is what four digits can hold. A local
 * value doesn't record its zone, so two of them compare sensibly only when read in the same zone.
 */
#include "services/notifications/LocalTime.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace services::notifications {

LocalSeconds SystemLocalTime(UtcSeconds utc) {
  const std::time_t t = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is the zone's offset at that instant, summer time included.
  return LocalSeconds{utc.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}

std::string FormatLocalTime(LocalSeconds time) {
  // Rounding down, not towards zero, keeps the time of day non-negative before 1970: one second
  // before the epoch becomes the previous day at 23:59:59.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{time - day};
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

namespace {

// A fixed-width decimal field; false unless every character is a digit.
bool ReadField(std::string_view text, std::size_t at, std::size_t width, int& value) {
  if (at + width > text.size()) return false;
  // The digits are checked first because from_chars would accept a minus sign and stop quietly at
  // a stray character, reading "1a" as 1.
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  std::from_chars(text.data() + at, text.data() + at + width, value);
  return true;
}

}  // namespace

std::optional<LocalSeconds> ParseLocalTime(std::string_view text) {
  // The length test must come first: it makes the fixed positions after it valid to read.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  int year = 0, month = 0, dayOfMonth = 0, hour = 0, minute = 0, second = 0;
  if (!ReadField(text, 0, 4, year) || !ReadField(text, 5, 2, month) || !ReadField(text, 8, 2, dayOfMonth) ||
      !ReadField(text, 11, 2, hour) || !ReadField(text, 14, 2, minute) || !ReadField(text, 17, 2, second)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(dayOfMonth)}};
  // ok() knows month lengths and leap years, so 2023-02-29 is refused. A leap second written as 60
  // is refused too.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return LocalSeconds{std::chrono::local_days{date}.time_since_epoch() + std::chrono::hours(hour) +
                      std::chrono::minutes(minute) + std::chrono::seconds(second)};
}

NotificationClock NotificationClock::System() {
  // The system clock ticks finer than a second; rounding down gives the whole seconds that
  // UtcSeconds holds.
  return NotificationClock{
      [] { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); },
      SystemLocalTime,
  };
}

}  // namespace services::notifications
