/*
 * Plays complete start-ups on a virtual clock, from the preload scene until the main scene is
 * entered, and checks the stages passed, the values applied and what is left in the preferences
 * and the cache file. Configuration comes from a loopback HTTP server, or from nowhere when a test
 * opens without an endpoint. Ping, dialog and persistence settings must be in place before Open,
 * because the application object is built from them. A second Open in one test acts as a restart:
 * the world is new, but preferences and data folder stay.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "support/LocalHttpServer.h"
#include "shell/StartupFixture.h"

namespace shell::testing {
namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::testing::LocalHttpServer;

// Mixes the forms a value may take: numbers and booleans, numbers inside strings, a nested object,
// and JSON packed into a string. SanityCheck is left out on purpose of the defaults check below.
const char* kGoodDocument = R"({
  "forceUpdateVersion": 0.5,
  "showAdsLevel": 25,
  "showNoAds": "true",
  "screenSleepTime": -2,
  "ShowRateDialog": 7,
  "CheckRatingVersion": false,
  "experimentMapping": "[{\"experiment\":\"c\",\"description\":\"hints\",\"stringname\":\"autoHint\"},{\"experiment\":\"D\",\"stringname\":\"\"},{\"experiment\":\"e\",\"stringname\":\"dailyChallenge\"}]",
  "autoHint": 1,
  "dailyChallenge": "2",
  "EventSendProbabilityJson": {"Win": 0.25, "View": 1},
  "LevelCategories": "{\"Easy\":[1,2,3]}"
})";

struct Startup : StartupFixture {
  std::vector<std::string> levelCategories;
  // The fetch is under test here, not its time-out: the loopback server may be slow to answer
  // under a sanitizer.
  std::function<void(VekoGameManager&)> Patient() {
    return [this](VekoGameManager& m) {
      m.remoteConfigTimeoutMs = 60000;
      // Open doesn't clear this list, so after a restart it holds the texts of both runs.
      m.remote.onLevelCategories = [this](const std::string& text) { levelCategories.push_back(text); };
    };
  }
};

TEST_F(Startup, AGoodDocumentIsCopiedReadAndKept) {
  LocalHttpServer server(LocalHttpServer::JsonResponse(kGoodDocument));
  Open(server.Url("/config.json"), Patient());
  ASSERT_TRUE(RunToStage());

  EXPECT_EQ(manager->remoteConfigInitialized, RemoteConfigStatus::Success);
  EXPECT_FALSE(manager->IsOfflineMode);
  const RemoteValues& v = manager->remote.values;
  EXPECT_DOUBLE_EQ(v.forceUpdateVersion, 0.5);
  EXPECT_EQ(v.showAdsLevel, 25);
  EXPECT_EQ(v.showNoAds, "true");
  EXPECT_EQ(v.screenSleepTime, -2);
  EXPECT_EQ(v.ShowRateDialog, 7);
  EXPECT_FALSE(v.CheckRatingVersion);
  EXPECT_EQ(v.SanityCheck, 99);  // not on the server: the registered default
  EXPECT_EQ(levelCategories, std::vector<std::string>{"{\"Easy\":[1,2,3]}"});

  // The mapping ties a letter to a value name: "c" names autoHint, which is 1, and "e" names
  // dailyChallenge, whose text "2" reads as 2. The fallback of -1 would show a name that wasn't
  // found.
  EXPECT_EQ(manager->GetExperimentValue("autoHint", -1), 1);
  // Names are matched without regard to case.
  EXPECT_EQ(manager->GetExperimentValue("DAILYCHALLENGE", -1), 2);
  // The first 24 characters cover the six slots A to F at four characters each. D is in the
  // mapping but has no value name, so it stays 0 like the unmapped letters.
  EXPECT_EQ(manager->remote.experiments.ConfigInfo().substr(0, 24), "_A_0_B_0_C_1_D_0_E_2_F_0");
  // The last value is stored under the upper-cased name, which is what a later offline start can
  // fall back on.
  EXPECT_EQ(prefs.GetInt("experiment-AUTOHINT-lastValue", -1), 1);
  EXPECT_EQ(prefs.GetInt("experiment-DAILYCHALLENGE-lastValue", -1), 2);

  const auto& sampling = manager->EventSendProbability();
  ASSERT_EQ(sampling.size(), 2u);
  EXPECT_FLOAT_EQ(sampling.at("Win"), 0.25f);
  EXPECT_FLOAT_EQ(sampling.at("View"), 1.0f);
  EXPECT_TRUE(std::filesystem::exists(data / RemoteConfigService::kCacheFileName));
}

TEST_F(Startup, ALaterOfflineStartReadsTheCachedValues) {
  {
    LocalHttpServer server(LocalHttpServer::JsonResponse(kGoodDocument));
    Open(server.Url("/config.json"), Patient());
    ASSERT_TRUE(RunToStage());
  }
  // No endpoint now: the fetch fails at once and the values come from the cache file.
  LogCapture log;
  Open("", Patient());
  ASSERT_TRUE(RunToStage());
  EXPECT_EQ(manager->remoteConfigInitialized, RemoteConfigStatus::Failed);
  EXPECT_TRUE(manager->IsOfflineMode);
  EXPECT_EQ(manager->remote.values.showAdsLevel, 25);
  // One text from each of the two starts: cached values are handed on just like fetched ones.
  EXPECT_EQ(levelCategories.size(), 2u);
  // Offline, experiments are the values cached on the last online run.
  EXPECT_EQ(manager->GetExperimentValue("autoHint", -1), 1);
  EXPECT_EQ(manager->GetExperimentValue("neverCached", -1), -1);
  EXPECT_TRUE(log.Contains("Remote Config fetch failed for unknown reason"));
}

TEST_F(Startup, WithNoEndpointStartUpGoesOnInTheSameFrames) {
  Open("", Patient());
  // A tenth of a second is about six frames, far less than the time-out, so the stage must have
  // ended on the failure itself. The manager is null until the preload scene has built it, hence
  // the check.
  ASSERT_TRUE(RunUntil([this] { return manager && manager->GetLoadingStage() > LoadingStage::RemoteConfig; }, 0.1));
  ASSERT_TRUE(RunToStage());
  EXPECT_EQ(manager->remoteConfigInitialized, RemoteConfigStatus::Failed);
  EXPECT_EQ(manager->GetLoadingStage(), LoadingStage::AdManagerInit);
  // Built-in values stand.
  EXPECT_EQ(manager->remote.values.showAdsLevel, 10);
  EXPECT_EQ(manager->GetExperimentValue("autoHint", 5), 5);
}

TEST_F(Startup, ASlowServerTimesOutIntoTimeServerOffline) {
  // The delay is real time, while the time-out below is measured on the virtual clock. 1.25 s is
  // 75 frames, each with a sleep of about a millisecond, so the stage normally ends long before
  // the server answers.
  LocalHttpServer server(LocalHttpServer::JsonResponse(kGoodDocument), std::chrono::milliseconds(2500));
  LogCapture log;
  // Opened without Patient, since this test needs the manager's own time-out.
  Open(server.Url("/config.json"));
  ASSERT_TRUE(RunUntil([this] { return StageIs(LoadingStage::RemoteConfig); }, 1.0));
  const double enteredAt = world->GetTime().realtimeSinceStartup;
  ASSERT_TRUE(RunUntil([this] { return manager->GetLoadingStage() != LoadingStage::RemoteConfig; }, 5.0));
  const double waited = world->GetTime().realtimeSinceStartup - enteredAt;
  EXPECT_GT(waited, 1.25);
  // Three frames, or 0.05 s, allow for the time-out being noticed at a frame boundary.
  EXPECT_LT(waited, 1.25 + 3 * kFrame);
  EXPECT_TRUE(manager->IsOfflineMode);
  EXPECT_TRUE(log.Contains("Starting in offline mode because remote config is taking too long to start!"));
  ASSERT_TRUE(RunToStage());
  // Offline: nothing was copied, whatever the server sends later.
  EXPECT_EQ(manager->remote.values.showAdsLevel, 10);
}

TEST_F(Startup, ARefusingPortFailsAndStartUpGoesOn) {
  std::string url;
  {
    // Started just to obtain a port; once it leaves the scope nothing listens there, and the
    // connection is refused.
    LocalHttpServer closed(LocalHttpServer::JsonResponse("{}"));
    url = closed.Url("/config.json");
  }
  Open(url, Patient());
  ASSERT_TRUE(RunToStage());
  EXPECT_EQ(manager->remoteConfigInitialized, RemoteConfigStatus::Failed);
  EXPECT_TRUE(manager->IsOfflineMode);
  EXPECT_FALSE(std::filesystem::exists(data / RemoteConfigService::kCacheFileName));
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The status is the HTTP status sent with the body.
struct BadDocument {
  const char* name;
  std::string body;
  int status;
};

// Takes WithParamInterface rather than TestWithParam, because Startup is already a test fixture
// and a second Test base would make it ambiguous.
class StartupWithBadDocument : public Startup, public ::testing::WithParamInterface<BadDocument> {};

// Nothing of a document that can't be read is applied; start-up goes on with the defaults.
TEST_P(StartupWithBadDocument, LeavesEveryDefault) {
  LocalHttpServer server(LocalHttpServer::JsonResponse(GetParam().body, GetParam().status));
  Open(server.Url("/config.json"), Patient());
  ASSERT_TRUE(RunToStage());
  EXPECT_EQ(manager->remoteConfigInitialized, RemoteConfigStatus::Failed);
  EXPECT_EQ(manager->remote.values.showAdsLevel, 10);
  EXPECT_TRUE(levelCategories.empty());
  // A refused document must not reach the cache, or a later offline start would read it.
  EXPECT_FALSE(std::filesystem::exists(data / RemoteConfigService::kCacheFileName));
}

// "half" breaks off after a complete showAdsLevel of 25, so the expected 10 shows that nothing is
// applied piecemeal. "huge" carries 1048576 characters of padding and "deep" nests 40 arrays. The
// body of "server_error" is well formed, and it is the status of 500 that rules it out.
INSTANTIATE_TEST_SUITE_P(
    Documents, StartupWithBadDocument,
    ::testing::Values(BadDocument{"garbage", "<html>not json</html>", 200},
                      BadDocument{"half", R"({"showAdsLevel": 25, "showNoAds": )", 200},
                      BadDocument{"array", "[1, 2, 3]", 200},
                      BadDocument{"huge", "{\"pad\": \"" + std::string(1 << 20, 'x') + "\"}", 200},
                      BadDocument{"deep", "{\"a\":" + std::string(40, '[') + std::string(40, ']') + "}", 200},
                      BadDocument{"server_error", R"({"showAdsLevel": 25})", 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, ValuesOfTheWrongTypeKeepTheirDefaults) {
  LocalHttpServer server(LocalHttpServer::JsonResponse(R"({
    "showAdsLevel": "many", "forceUpdateVersion": "soon", "CheckRatingVersion": "perhaps",
    "bannerRefreshRate": 45, "experimentMapping": "{not an array",
    "EventSendProbabilityJson": "{\"Win\": \"often\"}", "LevelCategories": "{broken"
  })"));
  LogCapture log;
  Open(server.Url("/config.json"), Patient());
  ASSERT_TRUE(RunToStage());
  const RemoteValues& v = manager->remote.values;
  // Success speaks for the document as a whole: it parsed, so the fetch counts. Each value is then
  // judged alone, which is why bannerRefreshRate still becomes 45 among the bad ones.
  EXPECT_EQ(manager->remoteConfigInitialized, RemoteConfigStatus::Success);
  EXPECT_EQ(v.showAdsLevel, 10);
  EXPECT_DOUBLE_EQ(v.forceUpdateVersion, 0.0);
  EXPECT_TRUE(v.CheckRatingVersion);
  EXPECT_EQ(v.bannerRefreshRate, 45);
  EXPECT_TRUE(log.Contains("Remote value showAdsLevel is not a whole number", LogLevel::Error));
  EXPECT_TRUE(log.Contains("experimentMapping is not a JSON array", LogLevel::Error));
  EXPECT_TRUE(log.Contains("Error parsing EventSendProbabilityJson", LogLevel::Error));
  // The registered default table stands in.
  EXPECT_FLOAT_EQ(manager->EventSendProbability().at("example_event"), 0.1f);
  // The text is handed over; the deal selection's reader refuses it on its own.
  EXPECT_EQ(levelCategories, std::vector<std::string>{"{broken"});
  // With the mapping unreadable no name is known, so the caller's fallback comes back and the
  // lookup logs an error.
  EXPECT_EQ(manager->GetExperimentValue("autoHint", 3), 3);
  EXPECT_TRUE(log.Contains("No experimentKey found for autoHint. Available keys: ", LogLevel::Error));
}

TEST_F(Startup, StagesRunInOrderAndEachOnce) {
  std::vector<std::string> stages;
  LogCapture log;
  Open("", Patient());
  ASSERT_TRUE(RunToStage());
  // The condition never holds, so this just runs another 0.2 s of frames, in which a stage that
  // started again would be logged.
  RunUntil([] { return false; }, 0.2);
  for (const auto& line : log.Lines()) {
    const std::string prefix = "Current stage: ";
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    if (line.message.rfind(prefix, 0) == 0) {
      const std::string name = line.message.substr(prefix.size());
      // Repeated lines for the current stage are merged, but a return to an earlier stage would
      // add an entry and fail the comparison.
      if (stages.empty() || stages.back() != name) stages.push_back(name);
    }
  }
  EXPECT_EQ(stages, (std::vector<std::string>{"GameManagerInit", "ServiceDeps", "PingCheck", "RemoteConfig",
                                              "TimeServer", "ConnectionCheck", "VersionCheck", "LoadMainScene",
                                              "AttributionInit", "AuthCheck", "EnterMainScene", "AdManagerInit"}));
}

TEST_F(Startup, TheTimeServerStageTakesTheDeviceClock) {
  Open("", Patient());
  ASSERT_TRUE(RunToStage());
  EXPECT_EQ(clock->Status(), TimeUpdateStatus::Success);
  // Device time and uptime both come from the world's time, which stands still between frames, so
  // exact equality can be asked for.
  EXPECT_EQ(manager->Clock().GetUtcNow(), Device());
  EXPECT_NEAR(clock->SecondsGap(), 0.0, 1e-6);
}

TEST_F(Startup, AResumeAfterTheClockMovedSynchronisesAgain) {
  int resumed = 0;
  Open("", [&resumed](VekoGameManager& m) { m.hooks.onResumed.push_back([&resumed] { ++resumed; }); });
  ASSERT_TRUE(RunToStage());
  deviceMoved += std::chrono::seconds(100);
  world->NotifyApplicationPause(true);
  world->NotifyApplicationPause(false);
  // A shift of 100 s is tolerated: the clock keeps counting from its last synchronisation and
  // stays 100 s behind the device.
  EXPECT_EQ(clock->GetUtcNow(), Device() - std::chrono::seconds(100));
  deviceMoved += std::chrono::seconds(30);
  // The shift is now 130 s in total, enough for a new synchronisation. No pause came before this
  // call, yet it counts as a resume, which makes two.
  world->NotifyApplicationPause(false);
  // Without time servers yet, the device clock is taken again.
  EXPECT_EQ(clock->GetUtcNow(), Device());
  EXPECT_EQ(resumed, 2);
}

TEST_F(Startup, AnUnansweredPingGoesOfflineAndTheConfigurationStageTimesOutAtOnce) {
  std::optional<IStartupPing::Result> answer;
  // The ping polls the test's variable through this pointer; as long as it stays empty, the ping
  // has no answer.
  pingAnswer = &answer;
  LocalHttpServer server(LocalHttpServer::JsonResponse("{}"), std::chrono::milliseconds(2500));
  LogCapture log;
  Open(server.Url("/config.json"));
  ASSERT_TRUE(RunUntil([this] { return manager && manager->GetLoadingStage() > LoadingStage::PingCheck; }, 2.0));
  EXPECT_GT(world->GetTime().realtimeSinceStartup, 1.0);
  EXPECT_TRUE(manager->IsOfflineMode);
  EXPECT_TRUE(log.Contains("Starting in offline mode because a network latency of > 1000ms is detected."));
  // Being offline already, the stage must not wait out the 1.25 s seen with the slow server: three
  // frames are 0.05 s.
  ASSERT_TRUE(RunUntil([this] { return manager->GetLoadingStage() > LoadingStage::RemoteConfig; }, 3 * kFrame));
  ASSERT_TRUE(RunToStage());
}

TEST_F(Startup, HelpersForTheGame) {
  Open("", Patient());
  ASSERT_TRUE(RunToStage());
  EXPECT_FLOAT_EQ(manager->SfxVolume(), 1.0f);
  manager->SetSfxVolume(0.25f);
  manager->SetMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(prefs.GetFloat("SfxVolume", 1.0f), 0.25f);
  EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.5f);
  int runs = 0;
  // The action waits for the next frame instead of running inside the call, and the second frame
  // shows that it isn't repeated.
  manager->RunActionIn1Tick([&runs] { ++runs; });
  EXPECT_EQ(runs, 0);
  world->RunFrame(kFrame);
  EXPECT_EQ(runs, 1);
  world->RunFrame(kFrame);
  EXPECT_EQ(runs, 1);
}

// The marked case is the game's own start (the end-to-end start-up test).
TEST_F(Startup, AnApplicationObjectWithoutThePersistenceMarkerIsReported) {
  persistent = false;
  LogCapture log;
  Open("", Patient());
  ASSERT_TRUE(RunToStage());
  EXPECT_TRUE(log.Contains("The application object __app has no DDOL!", LogLevel::Error));
}

TEST_F(Startup, AQuickPingGoesOn) {
  // The answer is there before the first poll, so the ping stage has nothing to wait for. The
  // failed configuration below comes from the start without an endpoint, not from the ping.
  std::optional<IStartupPing::Result> answer = IStartupPing::Result{true, 40.0};
  pingAnswer = &answer;
  Open("", Patient());
  ASSERT_TRUE(RunToStage());
  EXPECT_EQ(manager->remoteConfigInitialized, RemoteConfigStatus::Failed);
}

TEST_F(Startup, TheMainSceneWaitsForEveryJob) {
  bool jobDone = false;
  std::vector<std::string> finished;
  Open("", [&](VekoGameManager& m) {
    // The manager asks this condition again as frames run, so changing the flag later is enough to
    // let the start-up continue.
    m.WaitFor([&jobDone] { return jobDone; });
    m.onJobsFinished.push_back([&finished] { finished.push_back("card back chosen"); });
  });
  // Runs the full second of game time, which shows that the stage holds and isn't merely slow.
  EXPECT_FALSE(RunUntil([this] { return stageEntered; }, 1.0));
  EXPECT_TRUE(StageIs(LoadingStage::EnterMainScene));
  EXPECT_TRUE(finished.empty());
  jobDone = true;
  ASSERT_TRUE(RunToStage());
  EXPECT_EQ(finished, std::vector<std::string>{"card back chosen"});
}

// The system dialog as the player sees it: it keeps what it showed and presses when told.
class PressableDialog : public platform::INativeDialog {
 public:
  void Show(const platform::DialogText& text, std::function<void()> onButton) override {
    shown.push_back(text);
    press = std::move(onButton);
  }
  void Ask(const platform::ChoiceText& text, std::function<void()> onConfirm) override {
    // A choice is stored in the same form as a plain dialog, with its confirm label as the button;
    // cancelling isn't recorded.
    shown.push_back({text.title, text.message, text.confirm});
    press = std::move(onConfirm);
  }
  std::vector<platform::DialogText> shown;
  std::function<void()> press;
};

TEST_F(Startup, AForcedUpdateHoldsAtVersionCheckBehindItsDialog) {
  PressableDialog updateDialog;
  dialog = &updateDialog;
  LocalHttpServer server(
      LocalHttpServer::JsonResponse(R"({"forceUpdateVersion": 2.5, "gameLink": "appstream://com.veko.freecell"})"));
  Open(server.Url("/config.json"), [this](VekoGameManager& m) {
    // Applies the usual settings first and then sets the version. 1.0 is below the 2.5 that the
    // server demands, so the update is forced.
    Patient()(m);
    m.CurrentVersion = "1.0";
  });
  EXPECT_FALSE(RunUntil([this] { return stageEntered; }, 2.0));
  EXPECT_TRUE(StageIs(LoadingStage::VersionCheck));
  EXPECT_TRUE(manager->NeedToUpdateGame);
  ASSERT_EQ(updateDialog.shown.size(), 1u);
  EXPECT_EQ(updateDialog.shown[0].title, "Update required");
  EXPECT_EQ(updateDialog.shown[0].button, "Update");
  // Game time is stopped while the dialog is up. Frames still run, and pressing the button
  // restores the scale before the link check below.
  EXPECT_EQ(world->GetTime().timeScale, 0.0);

  manager->updateGameLink = "appstream://com.veko.freecell";
  updateDialog.press();
  EXPECT_EQ(world->GetTime().timeScale, 1.0);
  EXPECT_EQ(opened, std::vector<std::string>{"appstream://com.veko.freecell"});
  // Still too old: it asks again.
  RunUntil([] { return false; }, 0.1);
  EXPECT_EQ(updateDialog.shown.size(), 2u);
}

TEST_F(Startup, WithoutOfflineModeTheConnectionDialogHoldsAndRetries) {
  PressableDialog connection;
  dialog = &connection;
  Open("", [this](VekoGameManager& m) {
    Patient()(m);
    // With offline mode forbidden, the failed configuration can't turn into an offline start, so
    // the connection check holds the start-up with its dialog.
    m.allowOfflineMode = false;
  });
  EXPECT_FALSE(RunUntil([this] { return stageEntered; }, 1.0));
  EXPECT_TRUE(StageIs(LoadingStage::ConnectionCheck));
  EXPECT_FALSE(manager->IsOfflineMode);
  ASSERT_EQ(connection.shown.size(), 1u);
  EXPECT_EQ(connection.shown[0].title, "Connection Error");
  EXPECT_EQ(connection.shown[0].message, "Please try again! \nError Code: 100");
  connection.press();
  // Pressing the button starts the attempt over: the clock goes back to pending and succeeds again
  // within the next 1.2 s. There is still no endpoint, so a second dialog follows.
  EXPECT_EQ(manager->Clock().Status(), TimeUpdateStatus::Pending);
  RunUntil([] { return false; }, 1.2);
  EXPECT_EQ(manager->Clock().Status(), TimeUpdateStatus::Success);
  EXPECT_EQ(connection.shown.size(), 2u);
}

}  // namespace
}  // namespace shell::testing
