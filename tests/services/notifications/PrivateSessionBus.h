#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/TempFolder.h"

extern char** environ;

namespace services::notifications::testing {

// A session bus of the test's own: dbus-daemon started for the fixture and stopped with it, so
// tests never touch the desktop's bus. Its configuration is the test's too: the system's session
// configuration lists the machine's service folders, and the bus would start the desktop's own
// notification server (or any other service installed there) on the first call for its name.
class PrivateSessionBus {
 public:
  PrivateSessionBus() {
    const std::string config = (folder_ / "session.conf").string();
    platform::testing::WriteFile(config, Configuration(folder_.Path().string()));
    int fds[2];
    if (pipe(fds) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char program[] = "dbus-daemon";
    std::string configArgument = "--config-file=" + config;
    char nofork[] = "--nofork";
    char print[] = "--print-address=1";
    char* argv[] = {program, configArgument.data(), nofork, print, nullptr};
    const int rc = posix_spawnp(&pid_, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
      close(fds[0]);
      pid_ = -1;
      ADD_FAILURE() << "dbus-daemon can't start (scripts/bootstrap installs it)";
      return;
    }
    address_ = ReadLine(fds[0]);
    close(fds[0]);
    if (address_.empty()) ADD_FAILURE() << "dbus-daemon printed no address";
  }
  ~PrivateSessionBus() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  const std::string& Address() const { return address_; }

 private:
  // A session bus listening in the test's folder, open to the test's own processes, with no
  // service folder at all.
  static std::string Configuration(const std::string& folder) {
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:dir=" + folder + "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
  }

  static std::string ReadLine(int fd) {
    std::string line;
    pollfd p{fd, POLLIN, 0};
    // The five seconds apply to each byte, not the whole line.
    while (poll(&p, 1, 5000) > 0) {
      char c = 0;
      if (read(fd, &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    return line;
  }

  platform::testing::TempFolder folder_;  // the configuration and the socket
  pid_t pid_ = -1;
  std::string address_;
};

}  // namespace services::notifications::testing
