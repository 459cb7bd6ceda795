#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace test_support {

// What a hostile tester puts in a data folder in place of one of the game's files.
enum class Hostile { Fifo, Device, LinkToZero, LinkOutside, DanglingLink, Folder, Oversized };

struct HostileKind {
  Hostile kind;
  const char* name;
};

inline constexpr HostileKind kHostileKinds[] = {
    {Hostile::Fifo, "a FIFO"},
    {Hostile::Device, "a device"},
    {Hostile::LinkToZero, "a link to /dev/zero"},
    {Hostile::LinkOutside, "a link out of the folder"},
    {Hostile::DanglingLink, "a link to a missing file out of the folder"},
    {Hostile::Folder, "a folder"},
    {Hostile::Oversized, "an oversized file"},
};

// Puts the entry at path. A link out of the folder names `outside`, which holds "outside" (or is
// missing, for a dangling link);
// an oversized file is sparse, `bytes` long. False when this machine can't make the entry (a
// device node needs root): the case is then skipped.
inline bool PlantHostile(Hostile kind, const std::filesystem::path& path, const std::filesystem::path& outside,
                         std::uintmax_t bytes) {
  switch (kind) {
    case Hostile::Fifo:
      return mkfifo(path.c_str(), 0600) == 0;
    case Hostile::Device:
      // The same device as /dev/zero: endless zeros to whoever reads it.
      return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    case Hostile::LinkToZero:
      return symlink("/dev/zero", path.c_str()) == 0;
    case Hostile::LinkOutside: {
      std::filesystem::create_directories(outside.parent_path());
      if (int fd = ::open(outside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644); fd >= 0) {
        const bool written = ::write(fd, "outside", 7) == 7;
        ::close(fd);
        if (!written) return false;
      }
      return symlink(outside.c_str(), path.c_str()) == 0;
    }
    case Hostile::DanglingLink:
      std::filesystem::create_directories(outside.parent_path());
      return symlink(outside.c_str(), path.c_str()) == 0;
    case Hostile::Folder:
      return mkdir(path.c_str(), 0700) == 0;
    case Hostile::Oversized: {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd < 0) return false;
      const bool sized = ftruncate(fd, static_cast<off_t>(bytes)) == 0;
      ::close(fd);
      return sized;
    }
  }
  return false;
}

// The resident size of a process in bytes; 0 when it can't be read.
inline std::uintmax_t ResidentBytes(pid_t pid) {
  std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
  std::uintmax_t pages = 0;
  std::uintmax_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::uintmax_t>(sysconf(_SC_PAGESIZE));
}

// Runs work in a child process of its own (and a process group of its own, for what it starts),
// killed when it has not ended within the limit or grows past 2 GiB: a reader that blocks on a
// FIFO or reads a device without end fails the test instead of hanging it or filling the
// machine. The child's exit status; -1 when it was killed at the limit, -3 for its size.
inline int ExitStatusWithin(std::chrono::seconds limit, const std::function<int()>& work) {
  constexpr std::uintmax_t kMaxResident = std::uintmax_t{2} << 30;
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    _exit(work());
  }
  if (child < 0) return -2;
  setpgid(child, child);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    const bool late = std::chrono::steady_clock::now() > deadline;
    if (late || ResidentBytes(child) > kMaxResident) {
      kill(-child, SIGKILL);
      waitpid(child, &status, 0);
      return late ? -1 : -3;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(-child, SIGKILL);  // anything it left running
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test_support
