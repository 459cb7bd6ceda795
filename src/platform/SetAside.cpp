/*
 * Finds an unused name for a copy of a file and moves the file there. These are separate steps: a
 * name that was free can be taken before Move runs, and Move then throws.
 */
#include "platform/SetAside.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

std::filesystem::path SetAside::FreeName(const std::filesystem::path& path,
                                         std::initializer_list<const char*> companions) {
  const std::string base = path.string() + ".corrupt";
  for (int n = 1;; ++n) {
    const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
    const bool taken = std::any_of(companions.begin(), companions.end(), [&](const char* suffix) {
      std::error_code ec;
      // Looks at the link itself, so a dangling symlink also makes a name taken.
      return std::filesystem::exists(std::filesystem::symlink_status(candidate + suffix, ec));
    });
    if (!taken) return candidate;
  }
}

void SetAside::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    throw std::runtime_error("Can't move " + from.string() + " to " + to.string() + ": " + std::strerror(errno));
  }
}

}  // namespace platform
