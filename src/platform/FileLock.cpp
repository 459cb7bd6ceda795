/*
 * Wraps flock in a movable owner of one descriptor: at most one object holds it, and closing it
 * releases the lock.
 */
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

std::optional<FileLock> FileLock::Take(const std::filesystem::path& path, Mode mode) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  const int operation = LOCK_EX | (mode == Mode::Try ? LOCK_NB : 0);
  int rc = 0;
  // A signal can interrupt a waiting flock; that is no refusal, so the call is repeated.
  while ((rc = ::flock(fd, operation)) < 0 && errno == EINTR) {
  }
  if (rc < 0) {
    ::close(fd);
    return std::nullopt;
  }
  return FileLock(fd);
}

bool FileLock::IsHeld(const std::filesystem::path& path) {
  // Checked first because Take would create the file.
  if (!std::filesystem::exists(path)) return false;
  // A lock won by this probe is released again as the temporary is destroyed.
  return !Take(path, Mode::Try).has_value();
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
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
