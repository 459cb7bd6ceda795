#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace StandardModules {

// 100 ns ticks, the unit stored dates are counted in.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A UTC moment at tick precision, over the whole range stored dates may name (years 1 to 9999).
using TickTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// The stored forms of a date: a round-trip text ("2022-01-27T13:09:15.6160000Z") and a tick count
// from 0001-01-01 00:00 UTC. Reading either never throws: what does not read gives nothing.
class RoundTripDate {
 public:
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  static std::int64_t ToTicks(TickTime time);
  // Nothing outside years 1 to 9999.
  static std::optional<TickTime> FromTicks(std::int64_t ticks);
  // Always in UTC, with seven fraction digits and "Z".
  static std::string Format(TickTime time);
  // The round-trip text with "Z", a "+hh:mm"/"-hh:mm" offset (taken into account) or no zone
  // (read as UTC); the fraction may have 1 to 7 digits or be absent.
  static std::optional<TickTime> Parse(std::string_view text);
};

}  // namespace StandardModules
