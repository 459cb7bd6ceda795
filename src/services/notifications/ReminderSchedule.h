#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/notifications/ScheduledReminder.h"

namespace services::notifications {

// The scheduled notifications as the data folder keeps them (a JSON document). The reader takes
// only a whole, well-formed schedule of this game, within fixed bounds; anything else is refused
// as a whole.
class ReminderSchedule {
 public:
  static constexpr const char* kFormat = "freecell-notifications";
  static constexpr int kVersion = 1;
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;
  static constexpr std::size_t kMaxEntries = 64;
  static constexpr std::size_t kMaxTextBytes = 1024;
  static constexpr int kMaxDepth = 4;

  std::vector<ScheduledReminder> entries;
  int nextId = 1;

  static std::optional<ReminderSchedule> Parse(std::string_view text);
  // Throws std::runtime_error when the result would be more than the reader takes.
  std::string Serialize() const;

  // The id a new entry gets; advances the counter.
  int TakeId();
  ScheduledReminder* Find(int id);
  // Puts the entry in, replacing one with the same id. Throws std::runtime_error for what the
  // reader would refuse (an overlong text, one entry too many).
  void Put(ScheduledReminder entry);
  bool Remove(int id);

  friend bool operator==(const ReminderSchedule&, const ReminderSchedule&) = default;
};

}  // namespace services::notifications
