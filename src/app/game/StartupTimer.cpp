/*
 * Writes two start-up log lines, each on the first call only, using a flag per line to ignore
 * later calls.
 */
#include "app/game/StartupTimer.h"

#include <cstdio>
#include <string>

#include "platform/Log.h"

namespace app {

void StartupTimer::FirstFrameDrawn() { LogOnce(firstLogged_, "first frame"); }
void StartupTimer::TableDrawn() { LogOnce(tableLogged_, "first table"); }

void StartupTimer::LogOnce(bool& logged, const char* what) {
  if (logged) return;
  logged = true;
  const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // steady_clock doesn't jump when the system time is set, so this interval stays right even if
  // the wall clock moves.
  const double sinceMain =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainStart_).count();
  char text[128];
  std::snprintf(text, sizeof text, "%s drawn at unix time %.3f, %.0f ms after main", what, wall, sinceMain);
  platform::Log::Info("App", text);
}

}  // namespace app
