#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameFixture.h"
#include "control/stage/StageManager.h"
#include "game/GameShell.h"
#include "platform/services/TempFolder.h"
#include "platform/world/SceneManager.h"
#include "shell/LoadingScreen.h"
#include "shell/RemoteConfigService.h"
#include "shell/TrustedClock.h"
#include "shell/VekoGameManager.h"
#include "storage/PlayerPrefAPI.h"

namespace e2e {
namespace {

// The game as the window starts it: splash, "_preload" with the loading screen, then the table.
class StartupTest : public GameFixture {
 protected:
  std::unique_ptr<shell::TrustedClock> clock;
  std::unique_ptr<game::GameShell> shell;

  void OpenShell(const std::string& configUrl) {
    shell.reset();
    Close();
    world = std::make_unique<platform::World>();
    host = std::make_unique<backends::HeadlessHost>(*world, kWidth, kHeight);
    clock = std::make_unique<shell::TrustedClock>([] { return std::chrono::system_clock::now(); },
                                                  [this] { return world->GetTime().realtimeSinceStartup; });
    game::GameShell::Options options;
    options.dataFolder = dataFolder;
    options.configUrl = configUrl;
    options.prefs = &store;
    options.analytics = &sender;
    options.clock = clock.get();
    shell = std::make_unique<game::GameShell>(*world, std::move(options));
    shell->Start();
  }

  // Frame by frame: the loading screen is up for a few frames only.
  bool RunFramesUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) world->RunFrame(game::GameDriver::kFrame);
    return done();
  }

  void RunToTable() {
    ASSERT_TRUE(RunFramesUntil([this] { return shell->Game() != nullptr; }, 300));
    driver = std::make_unique<game::GameDriver>(*shell->Game(), *host);
    ASSERT_TRUE(driver->Settle());
  }

  ~StartupTest() override {
    driver.reset();
    shell.reset();
  }
};

TEST_F(StartupTest, AnOfflineStartShowsTheLoadingScreenThenDealsTheTable) {
  game::GameDriver::PrepareDeal(617);
  OpenShell("");
  ASSERT_TRUE(RunFramesUntil(
      [this] {
        const platform::Node* screen = world->Root().FindDescendant("LoadingScreen");
        return screen && screen->ActiveInHierarchy();
      },
      30));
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
  // The application object outlives the scene change.
  EXPECT_NE(world->Root().FindChild("__app"), nullptr);
  host->Render();
  host->SavePng(OutputPath("startup-table.png"));
}

TEST_F(StartupTest, ADamagedConfigurationCacheIsKeptAsideAndTheGameStarts) {
  platform::testing::WriteFile(dataFolder / shell::RemoteConfigService::kCacheFileName, "{\"showAdsLevel\": ");
  OpenShell("");
  RunToTable();
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "remote_config.json.bad"));
  EXPECT_EQ(shell->Manager()->remote.values.showAdsLevel, 10);
}

}  // namespace
}  // namespace e2e
