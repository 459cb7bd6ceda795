/*
 * Turns the trusted clock's UTC time into a calendar date in the local time zone.
 */
#include "game/TrustedDateSource.h"

#include <ctime>

#include "shell/TrustedClock.h"

namespace game {

daily::CalendarDate TrustedDateSource::Today() const {
  const std::time_t now = std::chrono::system_clock::to_time_t(clock_.GetUtcNow());
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace game
