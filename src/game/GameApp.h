#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Lifetime.h"

namespace platform {
class Image;
class IPrefStore;
class ISpeech;
class Node;
class World;
}  // namespace platform
namespace table {
class SolitaireStageViewHelperClass;
class StageView;
class TableSaveData;
}  // namespace table
namespace ui {
class HUDController;
class PopUpManager;
class SpokenFeedback;
}  // namespace ui

namespace control {
class CommandListUpdater;
class GameFlowDispatcher;
class StageManager;
class StatsSettings;
class TableUndo;
}  // namespace control

namespace services::analytics {
class IPlayerStatSender;
}

namespace game {

class ReviewServices;
class StageWindows;
class TableSession;

// The game scene assembled in a world: statistics store, list runner, table, HUD, window stack,
// flow dispatcher and the controller, wired to each other. The controller starts play on the
// world's first frame. The preference store must be installed (PlayerPrefAPI::UseStore) before,
// and the world must outlive the app.
class GameApp {
 public:
  struct Options {
    // The persistent data folder (the daily-challenge file lives there).
    std::filesystem::path dataFolder = ".";
    // Where analytics events go; nullptr keeps the log sender.
    services::analytics::IPlayerStatSender* analytics = nullptr;
    // The stores and the art were loaded ahead, as the steps of a scene load.
    bool storesLoaded = false;
    // A player sees this start: it counts as a launch for the rate-us pop-up, which may show.
    // False for a program that plays the game (the command-line player).
    bool seenByPlayer = true;
    // The desktop's speech for the settings' spoken feedback; nullptr: nothing is said.
    platform::ISpeech* speech = nullptr;
    // The felt built ahead (BuildFelt, under the loading screen), which the game takes over;
    // nullptr: the game builds its own.
    platform::Image* felt = nullptr;
  };

  // The steps that need no scene: the stored progress and settings, then the art.
  static void LoadProgress();
  static void RegisterArt(platform::World& world);
  // The table's felt with the chosen picture, behind everything else: built while the loading
  // screen covers it, its picture is made on the drawing worker before the table shows.
  static platform::Image& BuildFelt(platform::World& world);
  // The language manager of the process, on a node of its own that outlives scenes: the shell
  // makes it with its first scenes, so the loading screen speaks the language too; a game
  // started without the shell makes its own.
  static platform::Node& AddLocalization(platform::World& world, platform::IPrefStore& prefs);

  GameApp(platform::World& world, Options options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  platform::World& World() const { return world_; }
  control::StageManager& Stage() const { return *stage_; }
  table::SolitaireStageViewHelperClass& View() const { return *view_; }
  ui::HUDController& Hud() const { return *hud_; }
  ui::PopUpManager& PopUps() const { return *popUps_; }
  control::StatsSettings& Stats() const { return *stats_; }
  control::CommandListUpdater& ListRunner() const { return *listRunner_; }
  table::TableSaveData& SaveData() const { return *saveData_; }
  ReviewServices& Reviews() const { return *reviews_; }
  ui::SpokenFeedback& Spoken() const { return *spoken_; }
  // A window that tells the player something, with one button that closes it.
  void ShowNotice(const std::string& head, const std::string& text);

 private:
  void BuildScene();
  // The table view's column spacing follows the orientation handler while this game lives.
  void AttachOrientation();
  void DetachOrientation();
  void Wire();
  // Notes a node the game built at the root; the game destroys them, newest first.
  void Own(platform::Node& built);

  platform::World& world_;
  Options options_;
  control::StatsSettings* stats_ = nullptr;
  control::CommandListUpdater* listRunner_ = nullptr;
  table::SolitaireStageViewHelperClass* view_ = nullptr;
  table::TableSaveData* saveData_ = nullptr;
  ui::HUDController* hud_ = nullptr;
  ui::PopUpManager* popUps_ = nullptr;
  control::StageManager* stage_ = nullptr;
  ui::SpokenFeedback* spoken_ = nullptr;
  std::vector<std::pair<platform::Node*, platform::Lifetime::Watch>> built_;
  std::unique_ptr<table::StageView> viewer_;
  std::unique_ptr<TableSession> session_;
  std::unique_ptr<control::TableUndo> undo_;
  std::unique_ptr<StageWindows> stageWindows_;
  std::unique_ptr<control::GameFlowDispatcher> flow_;
  std::unique_ptr<ReviewServices> reviews_;
};

}  // namespace game
