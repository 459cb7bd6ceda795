/*
 * Checks that ServiceLog writes each message to the platform log and, when a reporter is
 * installed, passes it on with a severity key and a description of the call stack. A recording
 * reporter keeps what it receives and can be told to throw, which shows that a failure in it ends
 * up in the log and not with the caller. The installed reporter is shared static state, so the
 * fixture removes it after each test.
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
    // Only setting a key fails; the text "offline" is what the logged failure has to repeat.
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

// A named caller, so its frame can be found in the description; it keeps the line of its call.
namespace stackprobe {
int reportLine = 0;
// Kept out of line so that the function has a stack frame of its own to be found.
[[gnu::noinline]] void ReportFailure() {
  // Has to stay directly above the call, since it works out the call's line as its own plus one.
  reportLine = __LINE__ + 1;
  ServiceLog::Error("save failed");
}
}  // namespace stackprobe

namespace {

class ServiceLogTest : public ::testing::Test {
 protected:
  ServiceLogTest() { ServiceLog::InstallReporter(&reporter); }
  // Runs before the reporter member is destroyed, so ServiceLog is not left with a dangling
  // pointer, and the test without a reporter starts with none.
  ~ServiceLogTest() override { ServiceLog::InstallReporter(nullptr); }
  RecordingReporter reporter;
};

TEST_F(ServiceLogTest, ReportsWithTheSeverityKeySetAroundItAndTheCallersFrameFirst) {
  platform::LogCapture log;
  stackprobe::ReportFailure();
  EXPECT_TRUE(log.Contains("save failed", platform::LogLevel::Error));
  // The second entry sets the key to an empty value, so the severity does not stick to whatever is
  // reported next.
  EXPECT_EQ(reporter.keys, (std::vector<std::string>{"Log Severity=Error", "Log Severity="}));
  ASSERT_EQ(reporter.messages, (std::vector<std::string>{"save failed"}));
  EXPECT_EQ(reporter.stacks[0].rfind(" @ services::analytics::stackprobe:ReportFailure:", 0), 0u) << reporter.stacks[0];
}

// The caller's frame carries the line of the call where the build keeps line tables (the test
// build does), else 0.
TEST_F(ServiceLogTest, TheCallersFrameNamesTheLineOfTheCall) {
  stackprobe::ReportFailure();
  ASSERT_EQ(reporter.stacks.size(), 1u);
  // The search starts at 1 to step over the separator that opens the first frame. With a single
  // frame nothing is found, and substr keeps the whole text.
  const std::string first = reporter.stacks[0].substr(0, reporter.stacks[0].find(" @ ", 1));
#if FREECELL_LINE_TABLES
  EXPECT_EQ(first, " @ services::analytics::stackprobe:ReportFailure:" + std::to_string(stackprobe::reportLine));
#else
  EXPECT_EQ(first, " @ services::analytics::stackprobe:ReportFailure:0");
#endif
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
