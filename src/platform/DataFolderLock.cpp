/*
 * Holds a non-blocking flock on one file in the folder through a descriptor that stays open as
 * long as the object lives.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/DataFile.h"

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kFileName;
  std::string error;
  fd_ = DataFile::OpenOrSetAside(path, O_RDWR | O_CREAT, "DataFolder", error);
  if (fd_ < 0) throw std::runtime_error("Can't make the lock file " + path.string() + ": " + error);
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // The destructor doesn't run when a constructor throws, so the descriptor is closed by hand,
    // once errno is saved.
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
