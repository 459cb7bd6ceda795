#pragma once

#include <filesystem>

#include "services/analytics/EventLog.h"

namespace app {

// The desktop's analytics sink: the local event log in the data folder, which also takes the
// non-fatal error reports. The phone's analytics, attribution and crash-reporting services have
// no desktop counterpart; their steps are skipped. The monitoring post is the game shell's.
// Installed while this object lives.
class DesktopAnalytics {
 public:
  explicit DesktopAnalytics(const std::filesystem::path& dataFolder);
  ~DesktopAnalytics();
  DesktopAnalytics(const DesktopAnalytics&) = delete;
  DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;

  services::analytics::EventLog& Log() { return log_; }

 private:
  services::analytics::EventLog log_;
};

}  // namespace app
