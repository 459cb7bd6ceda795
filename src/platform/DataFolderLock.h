#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace platform {

// Another process of the game has the data folder.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One process at a time writes a data folder: two that each keep their own game would pair one's
// move list with the other's deal. The lock is an advisory lock on the file "lock" in the folder,
// held while this object lives; the system drops it when the process ends, however it ends.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "lock";

  // Takes the folder's lock. Throws DataFolderInUse when another process holds it, and
  // std::runtime_error when the lock file can't be made.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace platform
