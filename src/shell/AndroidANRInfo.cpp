/*
 * Collects recent events, pause changes and start-up times as they happen, and turns them into one
 * JSON text when GetReport is called. The two queues and the pause fields are kept current by the
 * event methods; the remaining report fields are filled in by GetReport and hold that moment's
 * values until the next call or Reset. Clock, local time and scene name come through replaceable
 * functions.
 */
#include "shell/AndroidANRInfo.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>

#include <nlohmann/json.hpp>

#include "platform/ProcessState.h"
#include "services/analytics/ServiceLog.h"
#include "shell/FrameRateController.h"

namespace shell {
namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

}  // namespace

// Reset also installs the three functions; without it the first event would call an empty
// std::function and throw.
AndroidANRInfo::AndroidANRInfo() { Reset(); }

AndroidANRInfo& AndroidANRInfo::Instance() {
  static AndroidANRInfo info;
  static const platform::ProcessReset reset{[] { info.Reset(); }};
  return info;
}

void AndroidANRInfo::Reset() {
  sceneName.clear();
  isApplicationPause = false;
  isApplicationPausePS = false;
  applicationPauseTime.clear();
  anrTimeTicks.clear();
  playerStatEventQueueString.clear();
  stateEventQueueString.clear();
  currentFrameRate = 0.0f;
  appTotalStartupTime.clear();
  secondsNow = SteadySeconds;
  localLongTime = LocalTimeText;
  // The desktop game has one scene.
  activeSceneName = [] { return std::string("Stage"); };
  playerStatEvents_.clear();
  stateEvents_.clear();
  startUpBegin_ = 0.0;
  startUpEnd_ = 0.0;
}

void AndroidANRInfo::Push(std::deque<std::string>& queue, std::string entry) {
  // Dropping the oldest before adding keeps the size at five: a sixth entry pushes out the first.
  if (queue.size() >= kQueueSize) queue.pop_front();
  queue.push_back(std::move(entry));
}

std::string AndroidANRInfo::Joined(const std::deque<std::string>& queue) {
  std::string text;
  // Each entry is followed by a dash, the last one too: "a" and "b" give "a-b-", and an empty
  // queue gives empty text.
  for (const auto& entry : queue) text += entry + "-";
  return text;
}

// The time is that of the event and follows the text with no separator: "Load" becomes
// "Load10:15:00".
void AndroidANRInfo::NewStateEvent(const std::string& text) { Push(stateEvents_, text + localLongTime()); }

void AndroidANRInfo::NewPlayerStatEvent(const std::string& name) { Push(playerStatEvents_, name); }

void AndroidANRInfo::StartAppStartUp() { startUpBegin_ = secondsNow(); }

void AndroidANRInfo::EndAppStartUp() { startUpEnd_ = secondsNow(); }

void AndroidANRInfo::OnApplicationPause(bool isPaused) {
  // The old state must be saved before it is overwritten. After a pause and a resume the previous
  // state is true, the present one false and the pause time empty.
  isApplicationPausePS = isApplicationPause;
  isApplicationPause = isPaused;
  applicationPauseTime = isPaused ? localLongTime() : std::string();
}

std::string AndroidANRInfo::GetReport() {
  try {
    playerStatEventQueueString = Joined(playerStatEvents_);
    stateEventQueueString = Joined(stateEvents_);
    char seconds[32];
    // With neither start-up mark set this gives "0.000".
    std::snprintf(seconds, sizeof seconds, "%.3f", startUpEnd_ - startUpBegin_);
    appTotalStartupTime = seconds;
    currentFrameRate = FrameRateController::CurrentFrameRate();
    anrTimeTicks = localLongTime();
    sceneName = activeSceneName();
    // The ordered variant keeps the fields in the order they are added; plain json would sort them
    // by name.
    nlohmann::ordered_json report;
    report["sceneName"] = sceneName;
    report["isApplicationPause"] = isApplicationPause;
    report["isApplicationPausePS"] = isApplicationPausePS;
    report["applicationPauseTime"] = applicationPauseTime;
    report["anrTimeTicks"] = anrTimeTicks;
    report["playerStatEventQueueString"] = playerStatEventQueueString;
    report["stateEventQueueString"] = stateEventQueueString;
    report["currentFrameRate"] = currentFrameRate;
    report["appTotalStartupTime"] = appTotalStartupTime;
    // Replace invalid UTF-8 from event names rather than throw.
    return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  } catch (const std::exception& e) {
    services::analytics::ServiceLog::Error(std::string("Exception in getReport for AndroidANRInfo : ") + e.what());
    return {};
  }
}

}  // namespace shell
