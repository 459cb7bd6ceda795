#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace platform {

// An exclusive advisory lock on a file (flock), held while the object lives. Processes that
// share a file use it to take turns, and a lock held by a running program tells others it runs;
// the system drops it when the holder dies, so a crash never leaves a stale lock.
class FileLock {
 public:
  // Creates the file when missing (an entry there that is no regular file is set aside first).
  // Waits up to `patience` for another holder to let go, never longer: a holder may be stuck.
  // Empty when the file can't be opened or the lock stays held.
  static std::optional<FileLock> Take(const std::filesystem::path& path,
                                      std::chrono::milliseconds patience = std::chrono::milliseconds(0));
  // Whether some other open file description holds the lock now.
  static bool IsHeld(const std::filesystem::path& path);

  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace platform
