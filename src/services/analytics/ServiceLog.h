#pragma once

#include <string>

namespace services::analytics {

class ICrashReporter;

// Non-fatal error reports: the message goes to the game's log at its level and, with a
// description of the calling frames, to the crash-reporting channel when one is installed.
class ServiceLog {
 public:
  static constexpr const char* kTag = "ServiceLog";
  static constexpr const char* kSeverityKey = "Log Severity";

  static void Error(const std::string& message);
  static void Warn(const std::string& message);
  static void Debug(const std::string& message);
  static void SetKey(const std::string& key, const std::string& value);

  // nullptr: reports go to the log only.
  static void InstallReporter(ICrashReporter* reporter);
  static ICrashReporter* Reporter();

  // " @ namespace:method:line" for every frame from the `skip`-th caller outward ("??" where a
  // frame has no namespace, 0 where the line is unknown).
  static std::string StackDescription(int skip);
};

}  // namespace services::analytics
