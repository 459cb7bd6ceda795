#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "GameFixture.h"
#include "control/stage/StageManager.h"
#include "game/GameShell.h"
#include "game/ReviewServices.h"
#include "platform/DDOL.h"
#include "platform/scene/Image.h"
#include "platform/Log.h"
#include "support/TempFolder.h"
#include "support/LocalHttpServer.h"
#include "platform/world/SceneManager.h"
#include "shell/LoadingScreen.h"
#include "shell/LoopbackTimeServers.h"
#include "shell/RateUsController.h"
#include "shell/RemoteConfigService.h"
#include "shell/TimeServers.h"
#include "shell/TrustedClock.h"
#include "shell/VekoGameManager.h"
#include "storage/ArtChoice.h"
#include "storage/PlayerPrefAPI.h"
#include "ui/PopUpManager.h"

namespace e2e {
namespace {

// The game as the window starts it: splash, "_preload" with the loading screen, then the table.
class StartupTest : public GameFixture {
 protected:
  std::unique_ptr<shell::TrustedClock> clock;
  std::unique_ptr<game::GameShell> shell;
  // Set before OpenShell: adjusts the application object before its first frame.
  std::function<void(shell::VekoGameManager&)> configureManager;

  void OpenShell(const std::string& configUrl, std::optional<StandardModules::TimeServers> timeServers = {},
                 int width = kWidth, int height = kHeight) {
    shell.reset();
    Close();
    world = std::make_unique<platform::World>();
    host = std::make_unique<backends::HeadlessHost>(*world, width, height);
    clock = std::make_unique<shell::TrustedClock>([] { return std::chrono::system_clock::now(); },
                                                  [this] { return world->GetTime().realtimeSinceStartup; });
    game::GameShell::Options options;
    options.dataFolder = dataFolder;
    options.configUrl = configUrl;
    options.prefs = &store;
    options.analytics = &sender;
    options.clock = clock.get();
    options.timeServers = std::move(timeServers);
    options.configureManager = configureManager;
    shell = std::make_unique<game::GameShell>(*world, std::move(options));
    shell->Start();
  }

  // Frame by frame: the loading screen is up for a few frames only.
  bool RunFramesUntil(const std::function<bool()>& done, int frames) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // asked once more on return, which catches a change made by the last frame; it must therefore
    // be repeatable and free of side effects.
    for (int i = 0; i < frames && !done(); ++i) world->RunFrame(game::GameDriver::kFrame);
    return done();
  }

  // The time queries run on threads of their own, so each frame also gives them real time.
  bool RunRealFramesUntil(const std::function<bool()>& done, int frames) {
    // With a 2 ms sleep per frame, a limit of 3000 frames gives the query threads at least 6
    // seconds of real time.
    for (int i = 0; i < frames && !done(); ++i) {
      world->RunFrame(game::GameDriver::kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  bool RunToLoadingScreen() {
    return RunFramesUntil(
        [this] {
          const platform::Node* screen = world->Root().FindDescendant("LoadingScreen");
          return screen && screen->ActiveInHierarchy();
        },
        30);
  }

  // Expects that no line reached the terminal (which shows warnings and errors); the number of
  // lines for the log file (info and up) that say the start is offline.
  static int OfflineNotices(const platform::LogCapture& log) {
    int said = 0;
    for (const auto& line : log.Lines()) {
      EXPECT_LT(line.level, platform::LogLevel::Warning) << line.tag << ": " << line.message;
      if (line.level >= platform::LogLevel::Info && line.message.find("offline") != std::string::npos) ++said;
    }
    return said;
  }

  static StandardModules::RateUsController* RateUsController() { return StandardModules::RateUsController::instance(); }

  // A failed ASSERT leaves only this function, not the test that called it, so the test body would
  // go on without a driver made here.
  void RunToTable() {
    ASSERT_TRUE(RunFramesUntil([this] { return shell->Game() != nullptr; }, 300));
    driver = std::make_unique<game::GameDriver>(*shell->Game(), *host);
    ASSERT_TRUE(driver->Settle());
  }

  // The driver belongs to the base class and would by itself outlive the shell, although it refers
  // to the shell's game. Dropping it first, then the shell, keeps that reference valid to the end.
  ~StartupTest() override {
    driver.reset();
    shell.reset();
  }
};

TEST_F(StartupTest, AnOfflineStartShowsTheLoadingScreenThenDealsTheTable) {
  game::GameDriver::PrepareDeal(617);
  platform::LogCapture log;
  OpenShell("");
  ASSERT_TRUE(RunToLoadingScreen());
  platform::Node* loading = world->Root().FindDescendant("LoadingScreen");
  ASSERT_NE(loading, nullptr);
  host->Render();
  host->SavePng(OutputPath("startup-loading-screen.png"));
  const auto& tips = shell::VekoGameManager::kTips;
  const std::string tip = loading->GetComponent<shell::LoadingScreen>()->Tip();
  EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end()) << tip;
  ASSERT_NE(shell->Manager(), nullptr);
  EXPECT_EQ(shell->Manager()->GetLoadingStage() < shell::LoadingStage::AdManagerInit, true);

  RunToTable();
  EXPECT_EQ(world->Root().FindDescendant("LoadingScreen"), nullptr);
  EXPECT_EQ(shell->Scenes().ActiveScene(), "Stage");
  EXPECT_EQ(storage::PlayerPrefAPI::GetGameSeed(), 617);
  EXPECT_TRUE(shell->Manager()->IsOfflineMode);
  EXPECT_EQ(clock->Status(), shell::TimeUpdateStatus::Success);
  // The application object outlives the scene change: it carries the persistence marker.
  platform::Node* app = world->Root().FindChild("__app");
  ASSERT_NE(app, nullptr);
  EXPECT_NE(app->GetComponent<platform::DDOL>(), nullptr);
  EXPECT_FALSE(log.Contains("DDOL"));
  host->Render();
  host->SavePng(OutputPath("startup-table.png"));
}

// The felt is built while the loading screen still covers it (so its picture is made before the
// table shows), behind everything, and the game takes that one over rather than building another.
TEST_F(StartupTest, TheFeltIsBuiltUnderTheLoadingScreenAndBecomesTheTables) {
  OpenShell("");
  ASSERT_TRUE(RunToLoadingScreen());
  const auto felts = [this] {
    std::vector<platform::Node*> found;
    for (const auto& child : world->Root().Children()) {
      if (child->Name() == "Felt") found.push_back(child.get());
    }
    return found;
  };
  ASSERT_TRUE(RunFramesUntil([&] { return !felts().empty(); }, 300));
  const platform::Node* loading = world->Root().FindDescendant("LoadingScreen");
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->ActiveInHierarchy()) << "the felt is there before the loading screen goes";
  platform::Node* felt = felts().front();
  EXPECT_EQ(felt->GetSiblingIndex(), 0);
  ASSERT_NE(felt->GetComponent<platform::Image>(), nullptr);
  EXPECT_EQ(felt->GetComponent<platform::Image>()->Sprite(), storage::ArtChoice::ChosenPicture(storage::ArtKind::Background));

  RunToTable();
  ASSERT_EQ(felts().size(), 1u);
  EXPECT_EQ(felts().front(), felt);
  EXPECT_EQ(felt->GetSiblingIndex(), 0);
}

// Every part of the screen lies inside a landscape canvas too.
TEST_F(StartupTest, ALandscapeStartFitsTheLoadingScreen) {
  // Height and width are passed in swapped order to get the landscape window.
  OpenShell("", {}, kHeight, kWidth);
  ASSERT_TRUE(RunToLoadingScreen());
  host->Render();
  host->SavePng(OutputPath("startup-loading-screen-landscape.png"));
  const platform::Vec2 canvas = world->CanvasSize();
  for (const char* part : {"Spinner", "LoadingText", "Bar", "Tip", "Version"}) {
    const platform::Node* node = world->Root().FindDescendant(part);
    ASSERT_NE(node, nullptr) << part;
    const platform::Vec3 at = node->LocalPosition();
    // Positions count from the middle of the canvas: a part at y -300 with height 40 reaches 320,
    // so the canvas must be at least 640 high. Across, only the width is compared, not the
    // position.
    EXPECT_LE(std::abs(at.y) + node->Size().y / 2, canvas.y / 2) << part;
    EXPECT_LE(node->Size().x, canvas.x) << part;
  }
  RunToTable();
}

TEST_F(StartupTest, ADamagedConfigurationCacheIsKeptAsideAndTheGameStarts) {
  // The JSON breaks off before its value, so the 10 expected below cannot have come from this
  // file.
  platform::testing::WriteFile(dataFolder / shell::RemoteConfigService::kCacheFileName, "{\"showAdsLevel\": ");
  OpenShell("");
  RunToTable();
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "remote_config.json.bad"));
  EXPECT_EQ(shell->Manager()->remote.values.showAdsLevel, 10);
}

// A well-formed document whose values all have the wrong types is refused whole: the game keeps
// the last good values, the cache keeps them for the next offline start, and the log says why.
TEST_F(StartupTest, AnUnusableConfigurationKeepsTheLastGoodValues) {
  const auto cache = dataFolder / shell::RemoteConfigService::kCacheFileName;
  // The answers are under test, not the fetch's time limit: a sanitizer build may answer slowly.
  configureManager = [](shell::VekoGameManager& manager) { manager.remoteConfigTimeoutMs = 60000; };
  const auto start = [this](const std::string& url) {
    OpenShell(url);
    ASSERT_TRUE(RunRealFramesUntil([this] { return shell->Game() != nullptr; }, 3000));
    RunToTable();
  };
  {
    platform::testing::LocalHttpServer good(
        platform::testing::LocalHttpServer::JsonResponse(R"({"showAdsLevel": 25, "showRateDialog": 7})"));
    start(good.Url("/config.json"));
  }
  ASSERT_EQ(shell->Manager()->remote.values.showAdsLevel, 25);
  const std::string kept = platform::testing::ReadFile(cache);
  ASSERT_FALSE(kept.empty());

  {
    platform::testing::LocalHttpServer wrong(platform::testing::LocalHttpServer::JsonResponse(
        R"({"showAdsLevel": "many", "showRateDialog": {"n": 7}, "CheckRatingVersion": "perhaps", "prod_url": 12})"));
    platform::LogCapture log;
    start(wrong.Url("/config.json"));
    EXPECT_TRUE(log.Contains("not usable")) << "the refusal is logged";
  }
  EXPECT_EQ(shell->Manager()->remote.values.showAdsLevel, 25);
  EXPECT_EQ(shell->Manager()->remote.values.ShowRateDialog, 7);
  EXPECT_EQ(platform::testing::ReadFile(cache), kept);

  start("");
  EXPECT_EQ(shell->Manager()->remote.values.showAdsLevel, 25);
}

// Loopback time services: daytime servers that refuse, an NTP server on 127.0.0.1 answering
// with the given reply (none: a port where nothing listens) and an HTTP address that refuses.
StandardModules::TimeServers LoopbackTimeServers(std::uint16_t ntpPort) {
  std::string refusedUrl;
  {
    // The server lives only for this block. Its address stays well formed afterwards, but nothing
    // listens there any more.
    platform::testing::LocalHttpServer gone("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    refusedUrl = gone.Url("/");
  }
  StandardModules::TimeServers servers;
  servers.daytime = {"127.0.0.2", "127.0.0.3", "127.0.0.4"};
  servers.daytimePort = 1;
  servers.ntp = {"127.0.0.1"};
  servers.ntpPort = ntpPort;
  servers.httpUrl = refusedUrl;
  return servers;
}

TEST_F(StartupTest, TheTrustedTimeComesFromTheTimeServersWhileTheLoadingScreenWaits) {
  shell::testing::NtpServer ntp("127.0.0.1", shell::testing::NtpReply({0xE5, 0x9D, 0x17, 0xFB, 0x9D, 0xDE, 0xF8, 0x39}));
  platform::LogCapture log;
  OpenShell("", LoopbackTimeServers(ntp.Port()));
  ASSERT_TRUE(RunRealFramesUntil([this] { return shell->Game() != nullptr; }, 3000));
  EXPECT_TRUE(log.Contains("NIST task encountered some error. Proceeding to next task."));
  EXPECT_TRUE(log.Contains("NTP completed successfully!"));
  ASSERT_EQ(clock->Status(), shell::TimeUpdateStatus::Success);
  // 2022-01-27 13:09:15.616 UTC, and the few seconds of start-up since.
  const auto answer = std::chrono::sys_days(std::chrono::year(2022) / 1 / 27) + std::chrono::hours(13) +
                      std::chrono::minutes(9) + std::chrono::milliseconds(15616);
  // The clock runs on from the server's answer, so the gap is the time since that reply. Had the
  // clock taken the computer's own date instead, the gap would be far more than 60 seconds.
  const auto gap = std::chrono::duration<double>(clock->GetUtcNow() - answer).count();
  EXPECT_GE(gap, 0.0);
  EXPECT_LT(gap, 60.0);
  // One request shows that the start asked the server once and did not repeat the query.
  EXPECT_EQ(ntp.Requests().size(), 1u);
}

TEST_F(StartupTest, WhenNoTimeSourceAnswersTheStatusIsFailedAndTheGameStartsOffline) {
  std::uint16_t closedPort = 0;
  {
    shell::testing::NtpServer gone("127.0.0.1", "");
    closedPort = gone.Port();
  }
  platform::LogCapture log;
  OpenShell("", LoopbackTimeServers(closedPort));
  ASSERT_TRUE(RunRealFramesUntil([this] { return shell->Game() != nullptr; }, 3000));
  EXPECT_TRUE(log.Contains("Failed to get time from any known source."));
  EXPECT_EQ(clock->Status(), shell::TimeUpdateStatus::Failed);
  RunToTable();
  EXPECT_EQ(shell->Scenes().ActiveScene(), "Stage");
}

// Offline is a normal start: the log file says so once, at info level, and nothing reaches the
// terminal (which shows warnings and errors), however many sources failed on the way.
TEST_F(StartupTest, AnOfflineStartIsSaidOnceAndWarnsOfNothing) {
  std::uint16_t closedPort = 0;
  {
    shell::testing::NtpServer gone("127.0.0.1", "");
    closedPort = gone.Port();
  }
  platform::LogCapture log;
  OpenShell("", LoopbackTimeServers(closedPort));
  ASSERT_TRUE(RunRealFramesUntil([this] { return shell->Game() != nullptr; }, 3000));
  RunToTable();
  ASSERT_TRUE(shell->Manager()->IsOfflineMode);
  EXPECT_EQ(OfflineNotices(log), 1);
  EXPECT_TRUE(log.Contains("starting offline: no remote configuration and no trusted time", platform::LogLevel::Info));
}

// A network that silently drops the time services' ports: the daytime servers take the
// connection and say nothing (a second each), NTP finds no server, and the web site's Date, the
// last source, comes only once the others gave up (3 s later, on the real clock).
TEST_F(StartupTest, SilentTimeServersHoldTheStartTwoSecondsAtMostAndTheTimeIsRefinedBehind) {
  shell::testing::DaytimeServer first("127.0.0.2", 0, "", /*silent=*/true);
  shell::testing::DaytimeServer second("127.0.0.3", first.Port(), "", true);
  shell::testing::DaytimeServer third("127.0.0.4", first.Port(), "", true);
  std::uint16_t closedPort = 0;
  {
    shell::testing::NtpServer gone("127.0.0.1", "");
    closedPort = gone.Port();
  }
  platform::testing::LocalHttpServer web(
      "HTTP/1.1 200 OK\r\nDate: Thu, 27 Jan 2022 13:09:15 GMT\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  StandardModules::TimeServers servers;
  servers.daytime = {first.Address(), second.Address(), third.Address()};
  servers.daytimePort = first.Port();
  servers.ntp = {"127.0.0.1"};
  servers.ntpPort = closedPort;
  servers.httpUrl = web.Url("/");
  platform::LogCapture log;
  OpenShell("", servers);
  ASSERT_TRUE(RunToLoadingScreen());
  const double shown = world->GetTime().realtimeSinceStartup;
  ASSERT_TRUE(RunRealFramesUntil(
      [this] { return shell->Manager()->GetLoadingStage() > shell::LoadingStage::TimeServer; }, 3000));
  EXPECT_LE(world->GetTime().realtimeSinceStartup - shown, 2.0 + game::GameDriver::kFrame);
  // The device clock stands in, as offline, while the queries go on.
  EXPECT_EQ(clock->Status(), shell::TimeUpdateStatus::Failed);
  EXPECT_TRUE(shell->Manager()->FetchingNewGameStartTime());
  ASSERT_TRUE(RunRealFramesUntil([this] { return shell->Game() != nullptr; }, 600));
  EXPECT_TRUE(shell->Manager()->IsOfflineMode);
  // Said once, in the log file only.
  EXPECT_EQ(OfflineNotices(log), 1);

  ASSERT_TRUE(RunRealFramesUntil([this] { return clock->Status() == shell::TimeUpdateStatus::Success; }, 6000));
  const auto answer = std::chrono::sys_days(std::chrono::year(2022) / 1 / 27) + std::chrono::hours(13) +
                      std::chrono::minutes(9) + std::chrono::seconds(15);
  const auto gap = std::chrono::duration<double>(clock->GetUtcNow() - answer).count();
  EXPECT_GE(gap, 0.0);
  EXPECT_LT(gap, 60.0);
  EXPECT_EQ(first.Connections() + second.Connections() + third.Connections(), 3);
  EXPECT_EQ(web.Requests(), 1);
}

TEST_F(StartupTest, TheApplicationObjectsReviewRequestAndRatingLinkReachTheGame) {
  OpenShell("");
  RunToTable();
  platform::LogCapture log;
  shell->Manager()->ShowRatePopup(nullptr);
  EXPECT_TRUE(log.Contains("review not requested: no in-app review service on the desktop"));
  EXPECT_EQ(store.GetInt("maxAskLaters"), 1);

  std::vector<std::string> opened;
  // Replacing the opener records the address instead of handing it to the desktop.
  shell->Game()->Reviews().openUrl = [&opened](const std::string& address) { opened.push_back(address); };
  shell->Game()->Reviews().OnReviewApp();
  driver->Settle();
  ASSERT_TRUE(shell->Game()->PopUps().IsOpen("DialogPref"));
  shell->Game()->Reviews().CloseReviewDialog();
  RateUsController()->OnRate();
  // Comparing the whole list also proves that showing and closing the dialog opened no address of
  // its own.
  EXPECT_EQ(opened, std::vector<std::string>{shell->Manager()->GetGameRatingLink()});
  EXPECT_EQ(opened[0], "appstream://com.veko.freecell");
}

// The rating link the remote configuration names is the one "Rate" opens.
TEST_F(StartupTest, TheRemoteGameLinkIsTheLinkRateOpens) {
  platform::testing::LocalHttpServer server(
      platform::testing::LocalHttpServer::JsonResponse(R"({"gameLink": "appstream://com.veko.freecell.beta"})"));
  // The link is under test, not the fetch's time limit: a sanitizer build may answer slowly.
  configureManager = [](shell::VekoGameManager& manager) { manager.remoteConfigTimeoutMs = 60000; };
  OpenShell(server.Url("/config.json"));
  ASSERT_TRUE(RunRealFramesUntil([this] { return shell->Game() != nullptr; }, 3000));
  RunToTable();
  ASSERT_EQ(shell->Manager()->remoteConfigInitialized, shell::RemoteConfigStatus::Success);
  std::vector<std::string> opened;
  shell->Game()->Reviews().openUrl = [&opened](const std::string& address) { opened.push_back(address); };
  RateUsController()->OnRate();
  EXPECT_EQ(opened, std::vector<std::string>{"appstream://com.veko.freecell.beta"});
  EXPECT_EQ(shell->Manager()->GetGameRatingLink(), "appstream://com.veko.freecell.beta");
}

}  // namespace
}  // namespace e2e
