/*
 * Keeps the schedule file consistent between processes by reading and changing it under a lock
 * file. Update opens it through OpenFile (lock, then Load) and runs the change on a copy; Commit
 * writes the result and drops the lock. In a held store open_ survives from one Update to the
 * next, so the lock stays taken until the caller commits.
 */
#include "services/notifications/ReminderStore.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/FileLock.h"
#include "platform/Log.h"

namespace services::notifications {
namespace {

constexpr const char* kTag = "Veko Notifications :";

}  // namespace

// A holder that keeps the lock past the patience is stuck: the store waits once, then only tries
// until it gets the lock again, so a stuck one never costs the game a wait per frame.
platform::FileLock ReminderStore::TakeLock() {
  const std::filesystem::path path = folder_ / kLockName;
  auto lock = platform::FileLock::Take(path, patient_ ? kLockPatience : std::chrono::milliseconds(0));
  patient_ = lock.has_value();
  if (!lock) {
    throw std::runtime_error("can't lock " + path.string() + ": held by another process, or not a file we may use");
  }
  return std::move(*lock);
}

ReminderStore::ReminderStore(std::filesystem::path dataFolder, CounterStart counterStart, bool held)
    : folder_(std::move(dataFolder)), file_(folder_ / kFileName), counterStart_(std::move(counterStart)), held_(held) {}

ReminderSchedule ReminderStore::Fresh() const {
  ReminderSchedule schedule;
  if (counterStart_) schedule.nextId = std::max(1, counterStart_());
  return schedule;
}

void ReminderStore::OpenFile() {
  std::filesystem::create_directories(folder_);
  platform::FileLock lock = TakeLock();
  ReminderSchedule schedule = Load();
  std::optional<ReminderSchedule> saved;
  std::error_code error;
  // Looked at after Load, which may have moved a bad file away. With no file here saved stays
  // empty, and Commit then writes even an unchanged schedule.
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file_, error))) saved = schedule;
  open_.emplace(Open{std::move(lock), std::move(schedule), std::move(saved)});
}

void ReminderStore::Update(const std::function<void(ReminderSchedule&)>& change) {
  if (!open_) OpenFile();
  ReminderSchedule changed = open_->schedule;
  try {
    change(changed);
  } catch (...) {
    // Not held, this drops the lock with nothing written; held, the earlier changes of the batch
    // stay open for Commit.
    if (!held_) open_.reset();
    throw;
  }
  open_->schedule = std::move(changed);
  if (!held_) Commit();
}

void ReminderStore::Commit() {
  if (!open_) return;
  // Taken out of open_ first, so a failed write doesn't leave the store open. The lock lives in
  // done until the function ends, after the file is replaced.
  Open done = std::move(*open_);
  open_.reset();
  if (!done.saved || done.schedule != *done.saved) platform::AtomicFile::Replace(file_, done.schedule.Serialize());
}

ReminderSchedule ReminderStore::Read() {
  if (open_) return open_->schedule;
  std::error_code error;
  // With no file there is nothing to read, so the lock isn't taken. Otherwise it is needed even
  // for reading, as Load may rename a bad file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, error))) return Fresh();
  const platform::FileLock lock = TakeLock();
  return Load();
}

ReminderSchedule ReminderStore::Load() {
  const platform::DataFile::Text file = platform::DataFile::Read(file_, ReminderSchedule::kMaxFileBytes);
  if (file.state == platform::DataFile::Text::State::Missing) return Fresh();
  if (file.IsRead()) {
    if (std::optional<ReminderSchedule> schedule = ReminderSchedule::Parse(file.text)) return *schedule;
  } else {
    platform::Log::Warning(kTag, file.refusal);
  }
  SetAside();
  return Fresh();
}

// A damaged or foreign file is never overwritten: it moves to the first free "*.bad-N" name.
void ReminderStore::SetAside() {
  for (int n = 1; n < 1000; ++n) {
    const std::filesystem::path aside = file_.string() + ".bad-" + std::to_string(n);
    std::error_code error;
    // A rename would replace an existing file, so a taken name is skipped; symlink_status makes a
    // dangling link count as taken too.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
    std::filesystem::rename(file_, aside, error);
    if (error) break;
    platform::Log::Warning(kTag, "unreadable schedule kept as " + aside.string() + "; starting a new one");
    return;
  }
  throw std::runtime_error("can't set aside the unreadable schedule " + file_.string());
}

}  // namespace services::notifications
