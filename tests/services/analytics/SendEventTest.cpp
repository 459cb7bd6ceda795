/*
 * Follows one PlayerStat::SendEvent call through its fan-out to analytics, attribution, second
 * attribution, the engine sender and monitoring. The fakes write into one shared journal, so a
 * test can compare both who was reached and in what order. The fixture installs them as raw
 * pointers, together with hooks that read its own flags when called, so a test can switch a
 * condition off after construction. Scheduled work is stored and not run, which lets the retry
 * test move time by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Random.h"
#include "services/analytics/AnalyticsChannels.h"
#include "services/analytics/IPlayerStatSender.h"
#include "services/analytics/PlayerStat.h"
#include "support/FreshProcess.h"

namespace services::analytics {
namespace {

// Every channel writes what it got into one journal, so the order of the fan-out shows.
struct Journal {
  std::vector<std::string> entries;
};

class FakeAnalytics : public IAnalyticsService {
 public:
  explicit FakeAnalytics(Journal& j) : journal(j) {}
  void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) override {
    journal.entries.push_back("analytics " + name);
    last = parameters;
  }
  Journal& journal;
  nlohmann::ordered_json last;
};

class FakeAttribution : public IAttributionService {
 public:
  explicit FakeAttribution(Journal& j) : journal(j) {}
  // Answers before returning, so the whole fan-out is finished when SendEvent returns and the
  // tests need not wait.
  void RequestDeviceId(std::function<void(const std::string&)> answer) override { answer(deviceId); }
  void SendEvent(const std::string& name, const std::string& payload) override {
    journal.entries.push_back("attribution " + name);
    lastPayload = payload;
  }
  Journal& journal;
  std::string deviceId = "abcdefg";
  std::string lastPayload;
};

class FakeSecondAttribution : public ISecondAttributionService {
 public:
  explicit FakeSecondAttribution(Journal& j) : journal(j) {}
  bool Ready() const override { return ready; }
  void SendEvent(const std::string& name, const nlohmann::ordered_json&) override {
    journal.entries.push_back("second " + name);
  }
  Journal& journal;
  bool ready = true;
};

class FakeEngine : public IPlayerStatSender {
 public:
  explicit FakeEngine(Journal& j) : journal(j) {}
  void Send(const std::string& name, const PlayerStat& stat) override {
    journal.entries.push_back("engine " + name);
    // Copies the text at the moment of the send, because the same record's ad_unit_id grows with
    // each further send.
    adUnits.push_back(stat.ad_unit_id);
  }
  Journal& journal;
  std::vector<std::string> adUnits;
};

class FakeMonitoring : public IMonitoringChannel {
 public:
  explicit FakeMonitoring(Journal& j) : journal(j) {}
  void SendEvent(const std::string& name) override { journal.entries.push_back("monitoring " + name); }
  Journal& journal;
};

class SendEventTest : public ::testing::Test {
 protected:
  SendEventTest() {
    // A fixed seed makes the sampling test repeatable from run to run.
    random.Seed(7);
    platform::Random::SetShared(&random);
    auto& c = AnalyticsChannels::Installed();
    c.analytics = &analytics;
    c.attribution = &attribution;
    c.secondAttribution = &second;
    c.monitoring = &monitoring;
    c.remoteConfigReady = [this] { return remoteReady; };
    // With the platform started, the analytics service gets mapped names, such as level_end for
    // "Level Complete".
    c.platformReady = [] { return true; };
    c.logEventsToMonitoring = [this] { return monitoringOn; };
    // An empty optional means the name is not listed, which is different from a listed probability
    // of 0. The sender then falls back to 1.
    c.eventSendProbability = [this](const std::string& name) -> std::optional<float> {
      if (auto it = probabilities.find(name); it != probabilities.end()) return it->second;
      return std::nullopt;
    };
    // Keeps the work instead of running it. The recorded seconds show the wait that was asked for,
    // and a test runs the work when it chooses.
    c.schedule = [this](double seconds, std::function<void()> work) {
      waits.push_back(seconds);
      later.push_back(std::move(work));
    };
    PlayerStat::InstallSender(&engine);
  }
  int Sent(const std::string& entry) const {
    return static_cast<int>(std::count(journal.entries.begin(), journal.entries.end(), entry));
  }

  // Declared first, so it is built before the fakes and destroyed after them.
  test_support::FreshProcess fresh;
  platform::Random random;
  Journal journal;
  FakeAnalytics analytics{journal};
  FakeAttribution attribution{journal};
  FakeSecondAttribution second{journal};
  FakeEngine engine{journal};
  FakeMonitoring monitoring{journal};
  bool remoteReady = true;
  bool monitoringOn = true;
  std::map<std::string, float> probabilities;
  std::vector<double> waits;
  std::vector<std::function<void()>> later;
};

TEST_F(SendEventTest, FansOutToEveryChannelInOrder) {
  PlayerStat stat(false);
  stat.score = 5;
  stat.SendEvent("Level Complete");
  // Only the analytics service sees the mapped name; the other channels get the name as the caller
  // wrote it.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"analytics level_end", "attribution Level Complete",
                                                       "second Level Complete", "engine Level Complete",
                                                       "monitoring Level Complete"}));
  EXPECT_EQ(analytics.last["vantio_local_device_id_1"], "abc");
  EXPECT_EQ(analytics.last["score"], 5);
  // The attribution channel gets its payload as JSON text, so it is parsed before a field can be
  // checked.
  EXPECT_EQ(nlohmann::json::parse(attribution.lastPayload)["ad_unit_id"], "_000000");
}

TEST_F(SendEventTest, BeforeTheRemoteConfigurationEveryChannelButTheAnalyticsServiceGetsTheEvent) {
  remoteReady = false;
  PlayerStat(false).SendEvent("View");
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"attribution View", "second View", "engine View",
                                                       "monitoring View"}));
}

TEST_F(SendEventTest, HighestLevelIsZeroWhenNothingKnowsIt) {
  PlayerStat(false).SendEvent("View");
  EXPECT_EQ(analytics.last["highestLevel"], 0);
}

TEST_F(SendEventTest, EverySendMarksTheAdvertisingUnitAgain) {
  PlayerStat stat(false);
  for (int i = 0; i < 3; ++i) stat.SendEvent("Achievement");
  // SendEvent appends the mark to the record itself, so reusing one record piles the marks up: one
  // after the first send, three after the third. A new record for each event carries just one.
  EXPECT_EQ(engine.adUnits, (std::vector<std::string>{"_000000", "_000000_000000", "_000000_000000_000000"}));
}

TEST_F(SendEventTest, ASecondAttributionNotYetStartedIsTriedAgainWithGrowingWaits) {
  second.ready = false;
  // The record is a temporary that is gone after this statement, so later tries cannot refer back
  // to it.
  PlayerStat(false).SendEvent("View");
  ASSERT_EQ(waits, (std::vector<double>{1.0}));
  later.back()();
  later.back()();
  EXPECT_EQ(waits, (std::vector<double>{1.0, 2.0, 4.0}));
  EXPECT_EQ(Sent("second View"), 0);
  second.ready = true;
  later.back()();
  EXPECT_EQ(Sent("second View"), 1);
}

TEST_F(SendEventTest, WithoutAScheduleTheSecondAttributionIsNeverRetried) {
  AnalyticsChannels::Installed().schedule = {};
  second.ready = false;
  PlayerStat(false).SendEvent("View");
  EXPECT_TRUE(waits.empty());
  // The engine comes after second attribution in the fan-out, so this shows that giving up on one
  // channel does not stop those behind it.
  EXPECT_EQ(Sent("engine View"), 1);
}

TEST_F(SendEventTest, AnEventNotListedInTheProbabilitiesIsAlwaysSampled) {
  for (int i = 0; i < 50; ++i) PlayerStat(false).SendEvent("Unlisted");
  // With the fallback probability of 1, all 50 sends have to pass; a single one dropped fails the
  // test.
  EXPECT_EQ(Sent("monitoring Unlisted"), 50);
}

TEST_F(SendEventTest, AListedProbabilitySamplesAboutThatShare) {
  probabilities["View"] = 0.25f;
  for (int i = 0; i < 400; ++i) PlayerStat(false).SendEvent("View");
  // The expected count is 400 * 0.25 = 100 with a standard deviation of about 8.7, so the limits
  // of 60 and 140 leave more than four deviations on either side.
  EXPECT_GT(Sent("monitoring View"), 60);
  EXPECT_LT(Sent("monitoring View"), 140);
}

TEST_F(SendEventTest, MonitoringOffSendsNothingAndSaysWhy) {
  monitoringOn = false;
  platform::LogCapture log;
  PlayerStat(false).SendEvent("View");
  EXPECT_EQ(Sent("monitoring View"), 0);
  // The message gives both conditions with their current values, so a reader of the log can tell
  // which one held the event back: here the switch is False while the probability is 1.
  EXPECT_TRUE(log.Contains("Debug: Not logging event View to monitoring db because either LogEventsToMonitoring "
                           "(False) is false or"));
  EXPECT_TRUE(log.Contains("EventSendProbability.GetOrDefault(View, 1) (1)"));
}

TEST_F(SendEventTest, WithNoChannelsOnlyTheEngineSenderGetsTheEvent) {
  // The engine sender is installed through PlayerStat and not through the channels, so this reset
  // leaves it in place.
  AnalyticsChannels::Reset();
  PlayerStat(false).SendEvent("View");
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"engine View"}));
}

TEST_F(SendEventTest, TheHangDiagnosticsHearEveryEventName) {
  std::vector<std::string> heard;
  PlayerStat::onEventSent = [&](const std::string& name) { heard.push_back(name); };
  PlayerStat(false).SendEvent("View");
  PlayerStat(false).SendEvent("Achievement");
  // The hook is static and holds a reference to the local list, so it has to be cleared before the
  // list goes out of scope.
  PlayerStat::onEventSent = {};
  // The hook hears the caller's names, not mapped ones such as view_item.
  EXPECT_EQ(heard, (std::vector<std::string>{"View", "Achievement"}));
}

}  // namespace
}  // namespace services::analytics
