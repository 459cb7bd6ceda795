/*
 * Makes the local event log the process's error reporter for as long as the object lives.
 */
#include "app/game/DesktopAnalytics.h"

#include "platform/Log.h"
#include "services/analytics/ServiceLog.h"

namespace app {

DesktopAnalytics::DesktopAnalytics(const std::filesystem::path& dataFolder)
    : log_(dataFolder / services::analytics::EventLog::kFileName) {
  services::analytics::ServiceLog::InstallReporter(&log_);
  platform::Log::Info("Analytics", "no analytics, attribution or crash-reporting service on the desktop: events and "
                                   "error reports go to " + log_.File().string());
}

DesktopAnalytics::~DesktopAnalytics() {
  // Removes only its own log, so a reporter installed since then keeps working.
  if (services::analytics::ServiceLog::Reporter() == &log_) services::analytics::ServiceLog::InstallReporter(nullptr);
}

}  // namespace app
