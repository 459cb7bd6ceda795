#pragma once

#include <cstdint>
#include <string>

#include "services/notifications/LocalTime.h"

namespace services::notifications {

// One notification in the schedule file: what to show, when, and whether it is on screen now.
struct ScheduledReminder {
  int id = 0;
  std::string type;
  std::string title;
  std::string body;
  std::string channel;
  LocalSeconds delivery{};
  // The notification server's id while it is displayed; 0 while it waits for its time.
  std::uint32_t shownAs = 0;

  bool Pending() const { return shownAs == 0; }
  friend bool operator==(const ScheduledReminder&, const ScheduledReminder&) = default;
};

}  // namespace services::notifications
