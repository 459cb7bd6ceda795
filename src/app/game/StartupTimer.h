#pragma once

#include <chrono>

namespace app {

// Logs, once, when the first table has reached the screen: the wall-clock time (so a script
// that noted when it started the process can tell the start-up time) and the time since main.
class StartupTimer {
 public:
  StartupTimer() : mainStart_(std::chrono::steady_clock::now()) {}
  void TableDrawn();

 private:
  std::chrono::steady_clock::time_point mainStart_;
  bool logged_ = false;
};

}  // namespace app
