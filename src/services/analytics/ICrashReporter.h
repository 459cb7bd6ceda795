#pragma once

#include <string>

namespace services::analytics {

// The crash-reporting channel as the game reaches it: custom keys that go with the next report,
// and non-fatal reports. Implementations may throw; ServiceLog only logs such failures.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual std::string Name() const = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void RecordNonFatal(const std::string& message, const std::string& stack) = 0;
};

}  // namespace services::analytics
