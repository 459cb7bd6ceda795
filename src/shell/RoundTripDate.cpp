/*
 * Converts dates between text, tick counts and TickTime. Parse walks the text once from left to
 * right with helpers that share the position `at`, checks the ranges only after the whole text has
 * been read, and then moves the result to UTC. FromTicks holds the range limit for both stored
 * forms, since Parse ends by passing its result through it.
 */
#include "shell/RoundTripDate.h"

#include <cstdio>

namespace StandardModules {

namespace {

using namespace std::chrono;

// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> Fixed(std::string_view text, std::size_t& at, std::size_t count) {
  // Checking the length first lets the loop index freely; `at` moves only when all digits were
  // read.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  at += count;
  return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// Ticks of the fraction after the point: 1 to 7 digits.
std::optional<std::int64_t> Fraction(std::string_view text, std::size_t& at) {
  std::int64_t ticks = 0;
  std::size_t digits = 0;
  // An eighth digit is left unread, and OffsetMinutes then refuses it as a zone.
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7) {
    ticks = ticks * 10 + (text[at] - '0');
    ++at;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  // Scales a short fraction up to ticks: "5" is multiplied by ten six times and gives 5,000,000,
  // half a second.
  for (; digits < 7; ++digits) ticks *= 10;
  return ticks;
}

// The zone's offset east of UTC, in minutes; 0 for "Z" or no zone.
std::optional<int> OffsetMinutes(std::string_view text, std::size_t& at) {
  if (at == text.size()) return 0;
  if (text[at] == 'Z') {
    ++at;
    return 0;
  }
  if (text[at] != '+' && text[at] != '-') return std::nullopt;
  const int sign = text[at] == '-' ? -1 : 1;
  ++at;
  auto h = Fixed(text, at, 2);
  if (!h || !Expect(text, at, ':')) return std::nullopt;
  auto m = Fixed(text, at, 2);
  if (!m || *h > 14 || *m > 59) return std::nullopt;
  // The sign covers hours and minutes alike: "-05:30" gives -330.
  return sign * (*h * 60 + *m);
}

}  // namespace

std::int64_t RoundTripDate::ToTicks(TickTime time) { return time.time_since_epoch().count() + kUnixEpochTicks; }

std::optional<TickTime> RoundTripDate::FromTicks(std::int64_t ticks) {
  // Testing the range first also keeps the subtraction below from overflowing.
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return TickTime(Ticks(ticks - kUnixEpochTicks));
}

std::string RoundTripDate::Format(TickTime time) {
  // Rounding down, not toward zero, keeps time - day from going negative for moments before 1970.
  const auto day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss<Ticks> clock(time - day);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lldZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<long long>(clock.subseconds().count()));
  return text;
}

std::optional<TickTime> RoundTripDate::Parse(std::string_view text) {
  std::size_t at = 0;
  auto y = Fixed(text, at, 4);
  if (!y || !Expect(text, at, '-')) return std::nullopt;
  auto mo = Fixed(text, at, 2);
  if (!mo || !Expect(text, at, '-')) return std::nullopt;
  auto d = Fixed(text, at, 2);
  if (!d || !Expect(text, at, 'T')) return std::nullopt;
  auto h = Fixed(text, at, 2);
  if (!h || !Expect(text, at, ':')) return std::nullopt;
  auto mi = Fixed(text, at, 2);
  if (!mi || !Expect(text, at, ':')) return std::nullopt;
  auto s = Fixed(text, at, 2);
  if (!s) return std::nullopt;
  std::int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    auto f = Fraction(text, at);
    if (!f) return std::nullopt;
    fraction = *f;
  }
  auto offset = OffsetMinutes(text, at);
  if (!offset || at != text.size()) return std::nullopt;

  const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
  // ok() refuses days such as 2023-02-29 but accepts year 0, hence the separate test. This has to
  // come before sys_days, which needs a valid date.
  if (*y < 1 || !date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  const TickTime local = TickTime(sys_days(date)) + hours(*h) + minutes(*mi) + seconds(*s) + Ticks(fraction);
  // Local time east of UTC is ahead, so the offset is subtracted: 13:00 at +02:00 becomes 11:00.
  const TickTime utc = local - minutes(*offset);
  // An offset can carry a moment just outside the years a tick count holds.
  return FromTicks(ToTicks(utc));
}

}  // namespace StandardModules
