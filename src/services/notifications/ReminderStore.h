#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/FileLock.h"
#include "services/notifications/ReminderSchedule.h"

namespace services::notifications {

// The schedule file in the data folder, shared by the running game and the reminder processes
// the timers start: every change is a locked read, change and atomic replace. A file that can't
// be read as a schedule is kept aside under a new name and the schedule starts empty.
//
// Held, the store keeps the lock and the changed schedule after a change, and writes once at
// Commit: the running game gathers a frame's changes into one write.
class ReminderStore {
 public:
  static constexpr const char* kFileName = "notifications.json";
  static constexpr const char* kLockName = "notifications.lock";
  // Every holder keeps the lock for a read, a change and a write, never across a call to another
  // process: far less than this.
  static constexpr std::chrono::milliseconds kLockPatience{2000};

  // Where a new schedule's id counter starts; by default 1.
  using CounterStart = std::function<int()>;

  explicit ReminderStore(std::filesystem::path dataFolder, CounterStart counterStart = nullptr, bool held = false);

  // Runs `change` on a copy of the current schedule, which replaces it only when `change`
  // returns: a change that throws leaves nothing of itself. Throws std::runtime_error when the
  // file can't be locked (within kLockPatience) or written.
  void Update(const std::function<void(ReminderSchedule&)>& change);
  ReminderSchedule Read();
  // Writes what a held store gathered (when it differs from the file) and lets the lock go.
  void Commit();

  const std::filesystem::path& File() const { return file_; }

 private:
  struct Open {
    platform::FileLock lock;
    ReminderSchedule schedule;
    std::optional<ReminderSchedule> saved;  // as the file holds it; empty when there was none
  };

  platform::FileLock TakeLock();
  void OpenFile();
  ReminderSchedule Load();
  void SetAside();
  ReminderSchedule Fresh() const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  CounterStart counterStart_;
  bool held_;
  bool patient_ = true;
  std::optional<Open> open_;
};

}  // namespace services::notifications
