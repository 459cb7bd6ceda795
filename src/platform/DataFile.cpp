/*
 * Opens, reads and moves aside files by one shared check: the entry is looked at by name, opened
 * with guarding flags, then looked at again through the descriptor. Read and Open both go through
 * that check, but a missing file is a plain state for the first and an error text for the second.
 * Refusal judges by name alone and opens nothing. OpenOrSetAside adds a single retry once
 * MoveAside has freed the name. A descriptor that Open returns belongs to the caller.
 */
#include "platform/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/SetAside.h"

namespace platform {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

std::string NotRegular(const std::filesystem::path& path, mode_t mode) {
  return path.string() + " is " + KindOf(mode) + ", not a regular file";
}

std::string TooLarge(const std::filesystem::path& path, std::size_t maxBytes) {
  return path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
}

// The error number is a parameter, not read from errno here, so a caller can name one itself, as
// Open does with ENOENT.
std::string Failed(const std::filesystem::path& path, const char* what, int code) {
  return "can't " + std::string(what) + " " + path.string() + ": " + std::strerror(code);
}

// Whether there is an entry at path that is no regular file; a link counts, whatever it names.
bool IsOtherThanAFile(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// Done comes with an open descriptor, Refused with a filled error text; Missing leaves the error
// text as it was.
enum class Opened { Done, Missing, Refused };

// The checks of Open; `missing` tells a missing file from a refused one.
Opened OpenChecked(const std::filesystem::path& path, int flags, int& fd, std::string& error) {
  fd = -1;
  struct stat info {};
  // Looked at first, so that a device is never opened at all; the descriptor's own check below
  // catches an entry swapped in between.
  if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    error = NotRegular(path, info.st_mode);
    return Opened::Refused;
  }
  // Non-blocking, so that a FIFO swapped in after the look can't hold the open.
  fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Copied at once, since building the message may change errno.
    const int code = errno;
    if (code == ENOENT) return Opened::Missing;
    // O_NOFOLLOW makes a link fail with ELOOP, and a non-blocking open for writing of a FIFO
    // without a reader fails with ENXIO, so both get the same wording as the look by name.
    error = code == ELOOP ? NotRegular(path, S_IFLNK) : code == ENXIO ? NotRegular(path, S_IFIFO) : Failed(path, "open", code);
    return Opened::Refused;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = NotRegular(path, info.st_mode);
    ::close(fd);
    fd = -1;
    return Opened::Refused;
  }
  // The mode passed to open counts only for a file it creates, so an older file, say one with
  // 0644, is brought to 0600 here. The mask picks the access mode out of the flags: O_WRONLY |
  // O_APPEND counts as writing.
  if ((flags & O_ACCMODE) != O_RDONLY) ::fchmod(fd, 0600);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return Opened::Done;
}

}  // namespace

DataFile::Text DataFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
  Text result;
  int fd = -1;
  switch (OpenChecked(path, O_RDONLY, fd, result.refusal)) {
    case Opened::Missing:
      return result;
    case Opened::Refused:
      result.state = Text::State::Refused;
      return result;
    case Opened::Done:
      break;
  }
  struct stat info {};
  // A file already known to be too large is refused before the buffer is set up.
  if (::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    result.state = Text::State::Refused;
    result.refusal = TooLarge(path, maxBytes);
    return result;
  }
  // One byte past the bound tells a file that grew since (or whose size says nothing) from one
  // that fits.
  std::string text(maxBytes + 1, '\0');
  std::size_t got = 0;
  // With maxBytes 4096 the buffer holds 4097: a file of 4096 bytes stops at end of file with got
  // at 4096, while a longer one fills the buffer and is refused below.
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.refusal = Failed(path, "read", errno);
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // The refusal text doubles as the mark of a failed read; that works because OpenChecked leaves
  // it empty when it returns Done.
  if (!result.refusal.empty() || got > maxBytes) {
    result.state = Text::State::Refused;
    if (result.refusal.empty()) result.refusal = TooLarge(path, maxBytes);
    return result;
  }
  // Cuts off the zero bytes the buffer was filled with beyond what was read.
  text.resize(got);
  result.state = Text::State::Read;
  result.text = std::move(text);
  return result;
}

std::optional<std::string> DataFile::Refusal(const std::filesystem::path& path, std::size_t maxBytes) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return Failed(path, "look at", errno);
  }
  if (!S_ISREG(info.st_mode)) return NotRegular(path, info.st_mode);
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return TooLarge(path, maxBytes);
  return std::nullopt;
}

int DataFile::Open(const std::filesystem::path& path, int flags, std::string& error) {
  int fd = -1;
  // Even with O_CREAT a file can be missing here, when its parent folder doesn't exist.
  if (OpenChecked(path, flags, fd, error) == Opened::Missing) error = Failed(path, "open", ENOENT);
  return fd;
}

int DataFile::OpenOrSetAside(const std::filesystem::path& path, int flags, const char* tag, std::string& error) {
  const int fd = Open(path, flags, error);
  // Only an entry of the wrong kind is moved. A regular file that failed to open, for its
  // permissions for instance, keeps its name and the failure goes back to the caller.
  if (fd >= 0 || !IsOtherThanAFile(path)) return fd;
  try {
    // The first refusal becomes the logged reason. It stays in error even when the retry succeeds,
    // so callers must judge by the descriptor.
    MoveAside(path, error, tag);
  } catch (const std::exception& e) {
    error = e.what();
    return -1;
  }
  return Open(path, flags, error);
}

std::filesystem::path DataFile::MoveAside(const std::filesystem::path& path, const std::string& why, const char* tag) {
  const std::filesystem::path aside = platform::SetAside::FreeName(path);
  platform::SetAside::Move(path, aside);
  // Logged after the move, so that a move that throws is not reported as kept.
  Log::Error(tag, why + "; kept as " + aside.filename().string());
  return aside;
}

}  // namespace platform
