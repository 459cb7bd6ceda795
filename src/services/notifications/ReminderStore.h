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

  // Where a new schedule's id counter starts; by default 1.
  using CounterStart = std::function<int()>;

  explicit ReminderStore(std::filesystem::path dataFolder, CounterStart counterStart = nullptr);

  // Runs `change` on the current schedule under the lock and writes the result when it differs.
  // Throws std::runtime_error when the file can't be written.
  void Update(const std::function<void(ReminderSchedule&)>& change);
  ReminderSchedule Read();

  const std::filesystem::path& File() const { return file_; }

 private:
  ReminderSchedule Load();
  void SetAside();

  ReminderSchedule Fresh() const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  CounterStart counterStart_;
};

}  // namespace services::notifications
