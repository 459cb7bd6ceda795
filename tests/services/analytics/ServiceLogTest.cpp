/*
 * Checks where a ServiceLog message ends up: in the platform log and, while a reporter is
 * installed, in that reporter too, with a severity key set and then emptied again. The fixture
 * installs a recording reporter for the length of one test, and the tests compare its lists whole,
 * so an extra or reordered call fails. The last test runs without the fixture and therefore
 * without a reporter.
 */
#include "services/analytics/ServiceLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "services/analytics/ICrashReporter.h"

namespace services::analytics {

class RecordingReporter : public ICrashReporter {
 public:
  std::string Name() const override { return "recorder"; }
  void SetCustomKey(const std::string& key, const std::string& value) override {
    // Throws before anything is stored, so a failing call leaves no trace in keys; "offline" must
    // come back in the logged error.
    if (failKeys) throw std::runtime_error("offline");
    keys.push_back(key + "=" + value);
  }
  void RecordNonFatal(const std::string& message, const std::string& stack) override {
    messages.push_back(message);
    stacks.push_back(stack);
  }
  bool failKeys = false;
  std::vector<std::string> keys;
  std::vector<std::string> messages;
  std::vector<std::string> stacks;
};

// A named caller, so its frame can be found in the description.
namespace stackprobe {
// Inlined into the test body, this function would have no frame of its own to look for.
[[gnu::noinline]] void ReportFailure() { ServiceLog::Error("save failed"); }
}  // namespace stackprobe

namespace {

class ServiceLogTest : public ::testing::Test {
 protected:
  ServiceLogTest() { ServiceLog::InstallReporter(&reporter); }
  // ServiceLog holds a pointer to a member of this fixture. The destructor body runs before
  // members are destroyed, so the pointer is gone before the reporter is.
  ~ServiceLogTest() override { ServiceLog::InstallReporter(nullptr); }
  RecordingReporter reporter;
};

TEST_F(ServiceLogTest, ReportsWithTheSeverityKeySetAroundItAndTheCallersFrameFirst) {
  platform::LogCapture log;
  stackprobe::ReportFailure();
  EXPECT_TRUE(log.Contains("save failed", platform::LogLevel::Error));
  EXPECT_EQ(reporter.keys, (std::vector<std::string>{"Log Severity=Error", "Log Severity="}));
  ASSERT_EQ(reporter.messages, (std::vector<std::string>{"save failed"}));
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // the stack begins with this frame.
  EXPECT_EQ(reporter.stacks[0].rfind(" @ services::analytics::stackprobe:ReportFailure:", 0), 0u) << reporter.stacks[0];
}

TEST_F(ServiceLogTest, EachLevelNamesItsSeverity) {
  ServiceLog::Warn("w");
  ServiceLog::Debug("d");
  EXPECT_EQ(reporter.keys, (std::vector<std::string>{"Log Severity=Warn", "Log Severity=", "Log Severity=Debug",
                                                     "Log Severity="}));
}

TEST_F(ServiceLogTest, AFailingReporterIsOnlyLogged) {
  reporter.failKeys = true;
  platform::LogCapture log;
  ServiceLog::Error("boom");
  ServiceLog::SetKey("user", "42");
  EXPECT_TRUE(log.Contains("boom", platform::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Failed to set key user to 42 in recorder: offline", platform::LogLevel::Error));
}

TEST(ServiceLogWithoutReporter, WritesTheLogOnly) {
  platform::LogCapture log;
  ServiceLog::Error("alone");
  EXPECT_TRUE(log.Contains("alone", platform::LogLevel::Error));
}

}  // namespace
}  // namespace services::analytics
