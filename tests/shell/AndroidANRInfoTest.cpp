/*
 * Tests the report that AndroidANRInfo builds of recent events, pause state and timings. The
 * fixture replaces both of its clocks with lambdas over plain members, so a test sets the time by
 * assigning seconds or clockText before the call that reads it. Events and state changes go in
 * first, then the test parses the JSON from GetReport or reads the public fields.
 */
#include "shell/AndroidANRInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace shell {
namespace {

class AndroidANRInfoTest : public ::testing::Test {
 protected:
  AndroidANRInfoTest() {
    info.secondsNow = [this] { return seconds; };
    info.localLongTime = [this] { return clockText; };
  }

  AndroidANRInfo info;
  double seconds = 0.0;
  std::string clockText = "10:00:00";
};

TEST_F(AndroidANRInfoTest, TheSixthStateEntryPushesOutTheFirst) {
  // The trailing space is needed because the clock text is appended straight to the event: "step2
  // " becomes "step2 10:00:00".
  for (int i = 1; i <= 6; ++i) info.NewStateEvent("step" + std::to_string(i) + " ");
  ASSERT_EQ(info.StateEvents().size(), 5u);
  EXPECT_EQ(info.StateEvents().front(), "step2 10:00:00");
  EXPECT_EQ(info.StateEvents().back(), "step6 10:00:00");
}

TEST_F(AndroidANRInfoTest, KeepsTheLastFiveEventNames) {
  // Seven names go in, so A and B drop out; a dash follows each name that is left, the last one
  // too.
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) info.NewPlayerStatEvent(name);
  const nlohmann::json report = nlohmann::json::parse(info.GetReport());
  EXPECT_EQ(report["playerStatEventQueueString"], "C-D-E-F-G-");
}

TEST_F(AndroidANRInfoTest, ReportHasEveryFieldInOrder) {
  info.NewStateEvent("loaded ");
  info.NewPlayerStatEvent("View");
  seconds = 100.0;
  info.StartAppStartUp();
  seconds = 102.5;
  info.EndAppStartUp();
  // The clock moves between calls so the three stamps can be told apart: 10:00:00 for the state
  // event, 11:30:15 for the pause, 11:31:00 for the report itself.
  clockText = "11:30:15";
  info.OnApplicationPause(true);
  clockText = "11:31:00";

  // ordered_json keeps the keys as written; the plain json type sorts them, and the order check
  // below would then fail.
  const auto report = nlohmann::ordered_json::parse(info.GetReport());
  std::vector<std::string> keys;
  for (const auto& [key, value] : report.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"sceneName", "isApplicationPause", "isApplicationPausePS",
                                            "applicationPauseTime", "anrTimeTicks", "playerStatEventQueueString",
                                            "stateEventQueueString", "currentFrameRate", "appTotalStartupTime"}));
  EXPECT_EQ(report["sceneName"], "Stage");
  EXPECT_EQ(report["isApplicationPause"], true);
  EXPECT_EQ(report["isApplicationPausePS"], false);
  EXPECT_EQ(report["applicationPauseTime"], "11:30:15");
  EXPECT_EQ(report["anrTimeTicks"], "11:31:00");
  EXPECT_EQ(report["playerStatEventQueueString"], "View-");
  EXPECT_EQ(report["stateEventQueueString"], "loaded 10:00:00-");
  EXPECT_EQ(report["currentFrameRate"], 0.0);  // no governor
  // 102.5 - 100.0 gives 2.5 seconds, reported as text with three decimals.
  EXPECT_EQ(report["appTotalStartupTime"], "2.500");
}

TEST_F(AndroidANRInfoTest, ResumingKeepsThePreviousStateAndClearsThePauseTime) {
  info.OnApplicationPause(true);
  info.OnApplicationPause(false);
  EXPECT_FALSE(info.isApplicationPause);
  // The PS field takes the value isApplicationPause had before the latest call, here true from the
  // first one.
  EXPECT_TRUE(info.isApplicationPausePS);
  EXPECT_EQ(info.applicationPauseTime, "");
}

TEST_F(AndroidANRInfoTest, AFailingPartGivesAnEmptyReport) {
  platform::LogCapture log;
  info.activeSceneName = []() -> std::string { throw std::runtime_error("no scene"); };
  EXPECT_EQ(info.GetReport(), "");
  EXPECT_TRUE(log.Contains("Exception in getReport for AndroidANRInfo : no scene", platform::LogLevel::Error));
}

}  // namespace
}  // namespace shell
