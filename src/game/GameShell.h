#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/GameApp.h"
#include "ui/WindowServices.h"
#include "platform/Device.h"
#include "shell/IRemoteConfigService.h"
#include "shell/IStartupPing.h"
#include "shell/TimeServers.h"

namespace platform {
class INativeDialog;
class IPrefStore;
class ISpeech;
class Node;
class SceneManager;
class World;
}  // namespace platform

namespace shell {
class MonitoringChannel;
class TrustedClock;
class VekoGameManager;
}  // namespace shell

namespace StandardModules {
class TrustedTimeFetch;
class VekoNetworkUtils;
}

namespace game {

class ShellExperimentValues;
class TrustedDateSource;

// The game's start, as scenes: the splash scene loads "_preload", whose application object
// (VekoGameManager, on the "__app" node that outlives every scene) runs the loading stages behind
// the loading screen and then lets "Stage" (the GameApp) in. While it lives, the trusted clock
// gives the game its dates and the application object its experiments.
class GameShell {
 public:
  struct Options {
    std::filesystem::path dataFolder = ".";
    // The configuration document's address; empty: none, start-up goes on offline.
    std::string configUrl;
    platform::IPrefStore* prefs = nullptr;
    platform::INativeDialog* dialog = nullptr;
    std::function<bool(const std::string&)> openUrl;
    services::analytics::IPlayerStatSender* analytics = nullptr;
    shell::TrustedClock* clock = nullptr;  // nullptr: the shared clock
    // Replaces the TCP ping of the configuration's host (tests).
    std::unique_ptr<shell::IStartupPing> ping;
    // Replaces the configuration service over HTTP (tests).
    std::unique_ptr<shell::IRemoteConfigService> remoteConfig;
    // Runs once the game scene is in.
    std::function<void(GameApp&)> onStageEntered;
    // Before the application object wakes: set its scene fields and hooks.
    std::function<void(shell::VekoGameManager&)> configureManager;
    // Where the trusted time is asked (the product's public time services in the game); without
    // one the device clock is taken, as in the tests, which reach nothing outside.
    std::optional<StandardModules::TimeServers> timeServers;
    // The device's own orientation (the window's shape in the desktop game); empty: the shape of
    // the world's screen, as in the headless world.
    std::function<platform::DeviceOrientation()> deviceOrientation;
    // The desktop's speech for the settings' spoken feedback; nullptr: nothing is said.
    platform::ISpeech* speech = nullptr;
  };

  static constexpr const char* kSplashScene = "Splash";
  static constexpr const char* kPreloadScene = "_preload";
  static constexpr const char* kStageScene = "Stage";

  GameShell(platform::World& world, Options options);
  ~GameShell();
  GameShell(const GameShell&) = delete;
  GameShell& operator=(const GameShell&) = delete;

  // Opens the splash scene; the frames do the rest.
  void Start();

  platform::SceneManager& Scenes() const { return *scenes_; }
  // nullptr until "_preload" is in.
  shell::VekoGameManager* Manager() const { return manager_; }
  // nullptr until "Stage" is in.
  GameApp* Game() const { return game_.get(); }

 private:
  void RegisterScenes();
  // The orientation handler of this world, asked for the orientation before anything is laid out.
  void SetUpOrientation();
  void ActivatePreload();
  void ActivateStage();
  // The settings window's ways out of the game: the mail program and the feedback text.
  void WireSettingsWindow(ui::WindowServices& services) const;
  void InstallTrustedTime();
  void ConnectAnalytics();
  void DisconnectAnalytics();

  platform::World& world_;
  Options options_;
  platform::SceneManager* scenes_ = nullptr;
  std::unique_ptr<shell::IRemoteConfigService> remoteConfig_;
  std::unique_ptr<StandardModules::VekoNetworkUtils> alerts_;
  std::unique_ptr<StandardModules::TrustedTimeFetch> timeFetch_;
  std::unique_ptr<shell::MonitoringChannel> monitoring_;
  std::unique_ptr<TrustedDateSource> today_;
  std::unique_ptr<ShellExperimentValues> experiments_;
  platform::Node* splash_ = nullptr;
  platform::Node* preload_ = nullptr;
  platform::Node* app_ = nullptr;
  platform::Node* localization_ = nullptr;
  platform::Node* felt_ = nullptr;  // built while loading, until the game takes it
  shell::VekoGameManager* manager_ = nullptr;
  std::unique_ptr<GameApp> game_;
};

}  // namespace game
