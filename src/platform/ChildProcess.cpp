/*
 * Spawns a program with its standard streams on /dev/null and polls for its exit until the time
 * limit. Run() fills Result as far as it gets: a failed start sets error, a timeout sets timedOut,
 * and a normal exit sets exitCode. A child that outlives the limit is killed and waited for before
 * Run() returns.
 */
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {
namespace {

// Waits for the child until the deadline; true when it exited (status filled in).
bool WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline, int& status) {
  for (;;) {
    // WNOHANG gives 0 while the child still runs, which leaves the loop free to check the
    // deadline.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 && errno != EINTR) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeLimit) {
  Result result;
  if (argv.empty() || argv[0].empty()) {
    result.error = "no program";
    return result;
  }
  // The spawn call takes non-const char pointers, so they point into this copy, which must stay
  // unchanged until the call is done.
  std::vector<std::string> words = argv;
  std::vector<char*> pointers;
  for (auto& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error code instead of setting errno.
  if (rc != 0) {
    result.error = "can't start " + argv[0] + ": " + std::strerror(rc);
    return result;
  }
  result.started = true;
  int status = 0;
  if (!WaitUntil(pid, std::chrono::steady_clock::now() + timeLimit, status)) {
    kill(pid, SIGKILL);
    // A killed child stays a zombie until it is reaped; an interrupted wait is simply repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.timedOut = true;
    return result;
  }
  // A child ended by a signal leaves exitCode at -1.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace platform
