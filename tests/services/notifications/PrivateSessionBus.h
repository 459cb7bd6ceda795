/*
 * Starts dbus-daemon as a child process, reads the address it prints through a pipe, and ends the
 * child in the destructor. A failed start is reported as a test failure and leaves Address()
 * empty, so check it before connecting.
 */
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

extern char** environ;

namespace services::notifications::testing {

// A session bus of the test's own: dbus-daemon started for the fixture and stopped with it, so
// tests never touch the desktop's bus.
class PrivateSessionBus {
 public:
  PrivateSessionBus() {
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
    char session[] = "--session";
    char nofork[] = "--nofork";
    char print[] = "--print-address=1";
    char* argv[] = {program, session, nofork, print, nullptr};
    const int rc = posix_spawnp(&pid_, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or a daemon that dies silently would never give end of
    // file.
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
    // Needed after a failed start: kill with -1 would signal every process it may reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Reaps the child so no zombie stays, retrying when a signal interrupts the wait.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  const std::string& Address() const { return address_; }

 private:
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

  pid_t pid_ = -1;
  std::string address_;
};

}  // namespace services::notifications::testing
