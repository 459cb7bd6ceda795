/*
 * Keeps the reminder schedule in one file and guards its changes with a lock on a second file
 * beside it. Update loads the schedule under the lock into open_, runs the caller's change on a
 * copy, and Commit writes the result. An ordinary store does all of this within one Update; a held
 * one stays open between calls, so its changes reach the disk only through Commit. Load turns a
 * missing or unreadable file into a fresh schedule.
 */
#include "services/notifications/ReminderStore.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/Log.h"

namespace services::notifications {
namespace {

constexpr const char* kTag = "Veko Notifications :";

// A lock that can't be had becomes an exception, so no caller goes on to the file without it.
platform::FileLock TakeLock(const std::filesystem::path& path) {
  auto lock = platform::FileLock::Take(path, platform::FileLock::Mode::Wait);
  if (!lock) throw std::runtime_error("can't lock " + path.string());
  return std::move(*lock);
}

}  // namespace

ReminderStore::ReminderStore(std::filesystem::path dataFolder, CounterStart counterStart, bool held)
    : folder_(std::move(dataFolder)), file_(folder_ / kFileName), counterStart_(std::move(counterStart)), held_(held) {}

ReminderSchedule ReminderStore::Fresh() const {
  ReminderSchedule schedule;
  // A counter start of 0 or -5 becomes 1, while 42 stays 42.
  if (counterStart_) schedule.nextId = std::max(1, counterStart_());
  return schedule;
}

void ReminderStore::OpenFile() {
  std::filesystem::create_directories(folder_);
  // The folder must exist first because the lock file lives in it, and the lock comes before Load
  // so that the read and the later write fall under the same lock.
  platform::FileLock lock = TakeLock(folder_ / kLockName);
  ReminderSchedule schedule = Load();
  std::optional<ReminderSchedule> saved;
  // Checked after Load, which may have moved the file away: saved then stays empty and Commit
  // writes even an unchanged schedule.
  if (std::filesystem::exists(file_)) saved = schedule;
  open_.emplace(Open{std::move(lock), std::move(schedule), std::move(saved)});
}

void ReminderStore::Update(const std::function<void(ReminderSchedule&)>& change) {
  if (!open_) OpenFile();
  ReminderSchedule changed = open_->schedule;
  try {
    change(changed);
  } catch (...) {
    // An ordinary store closes without writing; a held one stays open to keep what earlier changes
    // gathered.
    if (!held_) open_.reset();
    throw;
  }
  open_->schedule = std::move(changed);
  if (!held_) Commit();
}

void ReminderStore::Commit() {
  if (!open_) return;
  // Closing the store before the write leaves it closed even if the write throws. The lock travels
  // along in the local and is released only after the write.
  Open done = std::move(*open_);
  open_.reset();
  if (!done.saved || done.schedule != *done.saved) platform::AtomicFile::Replace(file_, done.schedule.Serialize());
}

ReminderSchedule ReminderStore::Read() {
  // While the store is open this includes changes not yet committed, and the lock is already held.
  if (open_) return open_->schedule;
  if (!std::filesystem::exists(file_)) return Fresh();
  const platform::FileLock lock = TakeLock(folder_ / kLockName);
  return Load();
}

ReminderSchedule ReminderStore::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return Fresh();
  const auto size = std::filesystem::file_size(file_, error);
  std::optional<ReminderSchedule> schedule;
  if (!error && size <= ReminderSchedule::kMaxFileBytes) {
    std::ifstream in(file_, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that failed to open is neither good nor at its end, so it isn't parsed as empty
    // text.
    if (in.good() || in.eof()) schedule = ReminderSchedule::Parse(text);
  }
  if (schedule) return *schedule;
  SetAside();
  return Fresh();
}

// A damaged or foreign file is never overwritten: it moves to the first free "*.bad-N" name.
void ReminderStore::SetAside() {
  for (int n = 1; n < 1000; ++n) {
    const std::filesystem::path aside = file_.string() + ".bad-" + std::to_string(n);
    // A rename may replace an existing target, so taken names are skipped: with .bad-1 and .bad-2
    // present the file becomes .bad-3.
    if (std::filesystem::exists(aside)) continue;
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    // Leads to the throw below, so Load can't hand out a fresh schedule while the old file is
    // still in place.
    if (error) break;
    platform::Log::Warning(kTag, "unreadable schedule kept as " + aside.string() + "; starting a new one");
    return;
  }
  throw std::runtime_error("can't set aside the unreadable schedule " + file_.string());
}

}  // namespace services::notifications
