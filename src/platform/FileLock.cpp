/*
 * Wraps a locked descriptor in a movable object: Take polls for the lock, and closing the
 * descriptor drops it.
 */
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/DataFile.h"

namespace platform {

std::optional<FileLock> FileLock::Take(const std::filesystem::path& path, std::chrono::milliseconds patience) {
  std::string error;
  const int fd = DataFile::OpenOrSetAside(path, O_RDWR | O_CREAT, "FileLock", error);
  if (fd < 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // Tries again every 10 ms. The deadline is checked after a failed try, so a patience of zero
  // still makes one.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK || errno == EINTR;
    if (!busy || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return FileLock(fd);
}

bool FileLock::IsHeld(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return false;
  // A successful probe holds the lock itself until this statement ends.
  return !Take(path).has_value();
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    // Lets go of the lock held so far; other ends at -1, so its destructor closes nothing.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
