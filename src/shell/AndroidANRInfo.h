#pragma once

#include <deque>
#include <functional>
#include <string>

namespace shell {

// What the game was doing lately, for the report sent when it stops answering: the last five
// analytics events, the last five start-up steps, how long start-up took, whether the game is
// paused, and the measured frame rate. The public fields are the report, in this order.
class AndroidANRInfo {
 public:
  static constexpr std::size_t kQueueSize = 5;

  std::string sceneName;
  bool isApplicationPause = false;
  bool isApplicationPausePS = false;  // the pause state before the last change
  std::string applicationPauseTime;   // local time of the pause, empty while running
  std::string anrTimeTicks;           // local time of the report
  std::string playerStatEventQueueString;
  std::string stateEventQueueString;
  float currentFrameRate = 0.0f;
  std::string appTotalStartupTime;    // seconds

  // Seconds on a steady scale, the local time as text, and the active scene's name; the real
  // ones unless a test sets its own.
  std::function<double()> secondsNow;
  std::function<std::string()> localLongTime;
  std::function<std::string()> activeSceneName;

  AndroidANRInfo();
  static AndroidANRInfo& Instance();

  void NewStateEvent(const std::string& text);
  void NewPlayerStatEvent(const std::string& name);
  void StartAppStartUp();
  void EndAppStartUp();
  void OnApplicationPause(bool isPaused);
  // The report as JSON text; empty (with the failure reported) when it can't be made.
  std::string GetReport();

  const std::deque<std::string>& PlayerStatEvents() const { return playerStatEvents_; }
  const std::deque<std::string>& StateEvents() const { return stateEvents_; }
  // Back to a fresh record (between tests and between runs in one process).
  void Reset();

 private:
  static void Push(std::deque<std::string>& queue, std::string entry);
  static std::string Joined(const std::deque<std::string>& queue);

  std::deque<std::string> playerStatEvents_;
  std::deque<std::string> stateEvents_;
  double startUpBegin_ = 0.0;
  double startUpEnd_ = 0.0;
};

}  // namespace shell
