/*
 * Collects new content in a temporary file and renames it over the target on Commit(). The
 * constructor opens the temporary, and Write() may then be called several times before the one
 * Commit(). An fd_ of -1 marks the writing as over, and Write() and Commit() throw from then on.
 * Until committed_ is set, the destructor removes the temporary.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// A rename is durable only once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
  // A hidden name next to the target, so the rename stays within one file system.
  std::string hidden = target_.filename().string();
  hidden.insert(hidden.begin(), '.');
  hidden.append(".tmp-XXXXXX");
  std::string pattern = (FolderOf(target_) / hidden).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // For a target "prefs" the pattern is ".prefs.tmp-XXXXXX"; mkostemp replaces the X's in place,
  // hence the writable, null-terminated copy.
  fd_ = mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) Fail("can't create a temporary file");
  temporary_ = name.data();
}

AtomicFile::~AtomicFile() {
  if (!committed_) Discard();
}

void AtomicFile::Fail(const std::string& what) const {
  // Saved first, since building the message may change errno.
  int code = errno;
  throw std::runtime_error("Can't write " + target_.string() + ": " + what + ": " + std::strerror(code));
}

void AtomicFile::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void AtomicFile::Write(std::string_view data) {
  if (fd_ < 0) throw std::logic_error("AtomicFile written after commit: " + target_.string());
  while (!data.empty()) {
    ssize_t written = ::write(fd_, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("write");
    }
    data.remove_prefix(static_cast<size_t>(written));
  }
}

void AtomicFile::Commit(Durability durability) {
  if (fd_ < 0) throw std::logic_error("AtomicFile committed twice: " + target_.string());
  const bool sync = durability == Durability::Synced;
  // The content must be on disk before the rename, or a crash could leave the target's name on
  // data that was never written.
  if (sync && fsync(fd_) != 0) Fail("sync");
  int fd = fd_;
  // Cleared before close(), so that after a failed close Discard() doesn't close the same number
  // again, which may belong to another file by then.
  fd_ = -1;
  if (close(fd) != 0) Fail("close");
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail("rename");
  committed_ = true;
  if (sync) SyncFolder(FolderOf(target_));
}

void AtomicFile::Replace(const std::filesystem::path& target, std::string_view contents, Durability durability) {
  AtomicFile file(target);
  file.Write(contents);
  file.Commit(durability);
}

}  // namespace platform
