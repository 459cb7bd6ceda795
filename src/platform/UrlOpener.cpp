#include "platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/Log.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* kTag = "UrlOpener";

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  return text.size() > prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& address) {
  return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://") ||
         StartsWithNoCase(address, "mailto:") || StartsWithNoCase(address, "appstream://");
}

UrlOpener::Result UrlOpener::Open(const std::string& address) const {
  if (address.empty()) return {false, "empty address"};
  if (!IsAllowed(address)) return {false, "not an http, https, mailto or appstream address: " + address};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener must not read the game's terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

  std::string program = program_;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    std::string error = "can't start " + program_ + ": " + std::strerror(rc);
    Log::Warning(kTag, error);
    return {false, error};
  }
  // Reap the opener so that it doesn't stay a zombie; some openers wait for the browser.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  Log::Info(kTag, "opening " + address);
  return {true, ""};
}

}  // namespace platform
