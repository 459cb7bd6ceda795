#pragma once

#include <filesystem>
#include <functional>

#include "services/notifications/ReminderSchedule.h"

namespace services::notifications {

// The schedule file in the data folder, shared by the running game and the reminder processes
// the timers start: every change is a locked read, change and atomic replace. A file that can't
// be read as a schedule is kept aside under a new name and the schedule starts empty.
class ReminderStore {
 public:
  static constexpr const char* kFileName = "notifications.json";
  static constexpr const char* kLockName = "notifications.lock";

  explicit ReminderStore(std::filesystem::path dataFolder);

  // Runs `change` on the current schedule under the lock and writes the result when it differs.
  // Throws std::runtime_error when the file can't be written.
  void Update(const std::function<void(ReminderSchedule&)>& change);
  ReminderSchedule Read();

  const std::filesystem::path& File() const { return file_; }

 private:
  ReminderSchedule Load();
  void SetAside();

  std::filesystem::path folder_;
  std::filesystem::path file_;
};

}  // namespace services::notifications
