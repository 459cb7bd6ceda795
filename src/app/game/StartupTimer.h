#pragma once

#include <chrono>

namespace app {

// Logs, once each, when the first frame and the first table have reached the screen: the wall-clock time (so a script
// that noted when it started the process can tell the start-up time) and the time since main.
class StartupTimer {
 public:
  StartupTimer() : mainStart_(std::chrono::steady_clock::now()) {}
  // The first frame of all (the loading screen).
  void FirstFrameDrawn();
  void TableDrawn();

 private:
  void LogOnce(bool& logged, const char* what);

  std::chrono::steady_clock::time_point mainStart_;
  bool firstLogged_ = false;
  bool tableLogged_ = false;
};

}  // namespace app
