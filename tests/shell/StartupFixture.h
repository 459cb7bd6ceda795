#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/DDOL.h"
#include "platform/NativeDialog.h"

#include "platform/MemoryPrefStore.h"
#include "platform/scene/Node.h"
#include "support/TempFolder.h"
#include "platform/world/SceneManager.h"
#include "platform/world/World.h"
#include "shell/RemoteConfigService.h"
#include "shell/TrustedClock.h"
#include "shell/VekoGameManager.h"

namespace shell::testing {

// A start-up ping that answers when the test says so.
class HeldPing : public IStartupPing {
 public:
  explicit HeldPing(std::optional<Result>* answer) : answer_(answer) {}
  void Start() override {}
  std::optional<Result> Poll() override { return *answer_; }

 private:
  std::optional<Result>* answer_;
};

// The start-up scenes in a world on the virtual clock: "_preload" with the application object
// (on the real configuration service over a data folder) and a "Stage" of two load steps. The
// preference store and the data folder outlive the runs, as a restarted process finds them.
class StartupFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // The device clock: 2026-05-04 10:00:00 UTC at the world's start, running with it; tests move
  // it by `deviceMoved`.
  const TrustedClock::TimePoint deviceStart{std::chrono::seconds(1777888800)};
  std::chrono::seconds deviceMoved{0};
  TrustedClock::TimePoint Device() const {
    return deviceStart + deviceMoved +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(
               std::chrono::duration<double>(world->GetTime().realtimeSinceStartup));
  }
  platform::testing::TempFolder data;
  platform::MemoryPrefStore prefs;
  std::unique_ptr<platform::World> world;
  std::unique_ptr<TrustedClock> clock;
  std::unique_ptr<RemoteConfigService> service;
  platform::SceneManager* scenes = nullptr;
  VekoGameManager* manager = nullptr;
  bool stageEntered = false;
  // The application object carries the persistence marker, as the game's does.
  bool persistent = true;
  // Set before Open: the ping's answer (none: no address to ping).
  std::optional<IStartupPing::Result>* pingAnswer = nullptr;
  platform::INativeDialog* dialog = nullptr;
  std::vector<std::string> opened;

  ~StartupFixture() override { Close(); }

  void Open(const std::string& url, const std::function<void(VekoGameManager&)>& configure = {}) {
    Close();
    world = std::make_unique<platform::World>();
    clock = std::make_unique<TrustedClock>([this] { return Device(); },
                                           [this] { return world->GetTime().realtimeSinceStartup; });
    service = std::make_unique<RemoteConfigService>(
        RemoteConfigService::Config{url, data / RemoteConfigService::kCacheFileName, std::chrono::milliseconds(3000)});
    scenes = &platform::SceneManager::Create(*world);
    stageEntered = false;
    scenes->Register("_preload", {{}, [this, configure] {
                                    VekoGameManager::Services services;
                                    services.scenes = scenes;
                                    services.remoteConfig = service.get();
                                    services.clock = clock.get();
                                    services.prefs = &prefs;
                                    services.dialog = dialog;
                                    services.openUrl = [this](const std::string& link) {
                                      opened.push_back(link);
                                      return true;
                                    };
                                    if (pingAnswer) services.ping = std::make_unique<HeldPing>(pingAnswer);
                                    platform::Node* app = world->Root().CreateChild("__app");
                                    app->SetActive(false);
                                    if (persistent) {
                                      app->SetTag("GameManager");
                                      app->AddComponent<platform::DDOL>()->uniqueTagForThisDDOL = "GameManager";
                                    }
                                    manager = app->AddComponent<VekoGameManager>(std::move(services));
                                    if (configure) configure(*manager);
                                    app->SetActive(true);
                                  },
                                  {}});
    scenes->Register("Stage", {{[] {}, [] {}}, [this] { stageEntered = true; }, {}});
    scenes->LoadScene("_preload");
  }

  void Close() {
    manager = nullptr;
    world.reset();
    service.reset();
  }

  // Runs frames until the condition holds, giving background work a moment of real time each
  // frame; false when `seconds` of game time passed first.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
    for (double t = 0; t < seconds; t += kFrame) {
      world->RunFrame(kFrame);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  bool RunToStage() {
    return RunUntil([this] { return stageEntered; });
  }
  bool StageIs(LoadingStage stage) const { return manager && manager->GetLoadingStage() == stage; }
};

}  // namespace shell::testing
