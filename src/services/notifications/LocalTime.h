#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services::notifications {

using UtcSeconds = std::chrono::sys_seconds;
using LocalSeconds = std::chrono::local_seconds;

// The wall-clock time of this machine's time zone at a UTC instant.
LocalSeconds SystemLocalTime(UtcSeconds utc);

// "YYYY-MM-DD HH:MM:SS": the form the schedule stores and systemd's OnCalendar= reads as local.
std::string FormatLocalTime(LocalSeconds time);
// The exact form above, with a real date and time of day; nothing else.
std::optional<LocalSeconds> ParseLocalTime(std::string_view text);

// Where the notifications read the time: the trusted UTC clock and its local reading. Both are
// injectable so tests fix the instant and the time zone.
struct NotificationClock {
  std::function<UtcSeconds()> utcNow;
  std::function<LocalSeconds(UtcSeconds)> toLocal;

  LocalSeconds LocalNow() const { return toLocal(utcNow()); }
  // The device clock in this machine's zone; the game installs the trusted clock over it.
  static NotificationClock System();
};

}  // namespace services::notifications
