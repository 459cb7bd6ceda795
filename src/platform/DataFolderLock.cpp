/*
 * Holds an exclusive flock on one file inside the data folder through a descriptor the object
 * owns; closing that descriptor is what gives the lock up.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kFileName;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) throw std::runtime_error("Can't make the lock file " + path.string() + ": " + std::strerror(errno));
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close, which may overwrite errno; both the exception type and its text depend
    // on this value.
    const int code = errno;
    ::close(fd_);
    fd_ = -1;
    if (code == EWOULDBLOCK) throw DataFolderInUse("The data folder " + folder.string() + " is in use by another freecell");
    throw std::runtime_error("Can't lock the data folder " + folder.string() + ": " + std::strerror(code));
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
