#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// Runs a program directly (exec, never a shell) and waits for it, so no argument can change what
// runs. Its standard input and output are /dev/null; a child still running at the time limit is
// killed.
class ChildProcess {
 public:
  struct Result {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;  // the child's exit status; -1 when it did not exit by itself
    std::string error;  // why it could not start
    bool Succeeded() const { return started && !timedOut && exitCode == 0; }
  };

  // argv[0] is looked up in PATH when it has no slash.
  static Result Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeLimit);
};

}  // namespace platform
