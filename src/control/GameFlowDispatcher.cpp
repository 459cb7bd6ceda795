/*
 * Turns each move between screens into changes of the mode flags in the shared settings, window
 * calls and orders to the stage controller. Routes to the table end in NewGame, ContinueGame or a
 * restart, while the others end by showing a window. The flags a route changes are set before its
 * deal starts or its new window is shown, so the code that runs next already sees the new mode.
 */
#include "control/GameFlowDispatcher.h"

#include <algorithm>

#include "control/IFlowWindows.h"
#include "control/IStageFlow.h"
#include "control/LevelManager.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"

namespace control {
namespace {

constexpr const char* kTag = "GameFlow";

}  // namespace

GameFlowDispatcher::GameFlowDispatcher(storage::GameSettings& settings, IFlowWindows& windows)
    : settings_(settings), windows_(windows) {
}

GameFlowDispatcher::~GameFlowDispatcher() {
  Unregister();
}

GameFlowDispatcher* GameFlowDispatcher::instance() { return LiveInstance::Instance(); }

// Guards the controller calls one by one and logs a skipped one, so a route taken before the
// controller is set still changes its flags and windows.
bool GameFlowDispatcher::HasStage() const {
  if (!stageManager) platform::Log::Warning(kTag, "no game controller yet; route ignored");
  return stageManager != nullptr;
}

// Leaves isCalendarGame alone: callers that want the classic game clear it first. The -1 fills the
// seed's place in a deal that is not numbered.
void GameFlowDispatcher::NewGame() {
  settings_.isNumberedGame = false;
  if (HasStage()) stageManager->OnNewGame(false, -1);
}

void GameFlowDispatcher::NumberedGame() {
  settings_.isNumberedGame = true;
  settings_.isCalendarGame = false;
  // The game left behind takes its moves and counters with it.
  if (HasStage()) stageManager->ClearAllDataCard(true);
  storage::PlayerPrefAPI::SaveDataResume("");
  // The clamped value goes back into the settings, so the seed kept there, the one saved and the
  // one dealt agree: -5 becomes 0 in all three.
  settings_.customSeed = std::clamp(settings_.customSeed, 0, LevelManager::MAX_SEED);
  storage::PlayerPrefAPI::SaveGameSeed(settings_.customSeed);
  if (HasStage()) stageManager->OnNewGame(true, settings_.customSeed);
  storage::PlayerPrefAPI::SaveDataResume("");
}

void GameFlowDispatcher::RestartGame() {
  if (HasStage()) stageManager->OnRestartGame();
}

void GameFlowDispatcher::ContinueGame() {
  if (HasStage()) stageManager->OnContinueGame();
}

void GameFlowDispatcher::PauseGame() {
  if (HasStage()) stageManager->OnPause();
}

void GameFlowDispatcher::FromStartToGame() {
  settings_.isMenu = false;
  settings_.isCalendarGame = false;
  NewGame();
}

// Unlike FromStartToGame, this clears the cards before dealing and leaves isCalendarGame as it
// was.
void GameFlowDispatcher::FromManagerToNewGame() {
  platform::Log::Info(kTag, "FromManagerToNewGame ");
  if (HasStage()) stageManager->ClearAllDataCard(true);
  NewGame();
}

void GameFlowDispatcher::FromManagerToRestartGame() { RestartGame(); }

void GameFlowDispatcher::FromManagerToCalendar() { windows_.ShowCalendar(); }

void GameFlowDispatcher::FromManagerToMenu() {
  settings_.isMenu = true;
  windows_.ShowMenu();
}

void GameFlowDispatcher::FromManagerToOtherGames() {
  settings_.isMenu = false;
  windows_.ShowOtherGames();
}

void GameFlowDispatcher::FromManagerToSettings() {
  settings_.isMenu = false;
  windows_.ShowSettings();
}

void GameFlowDispatcher::FromMenuToGame() {
  settings_.isMenu = false;
  windows_.CloseTopWindow();
  settings_.isCalendarGame = false;
  // Dealing again would replay the deal and drop the undo history of the game left under the menu.
  if (stageManager && stageManager->CanContinueGame()) {
    ContinueGame();
    return;
  }
  NewGame();
}

void GameFlowDispatcher::FromMenuToSettings() {
  settings_.isMenu = true;
  windows_.ShowSettings();
}

void GameFlowDispatcher::FromMenuToCalendar() {
  windows_.CloseTopWindow();
  settings_.isMenu = false;
  windows_.ShowCalendar();
}

void GameFlowDispatcher::FromCalendarToMenu() {
  windows_.CloseTopWindow();
  settings_.isMenu = true;
  settings_.isCalendarGame = false;
  windows_.ShowMenu();
}

// isCalendarGame is not touched here, so the deal runs with the value it already has.
void GameFlowDispatcher::FromCalendarToGame() {
  windows_.CloseTopWindow();
  settings_.isGameStarted = false;
  NewGame();
}

void GameFlowDispatcher::FromSettingsToMenu() { windows_.ShowMenu(); }

void GameFlowDispatcher::FromSettingsToGame() {
  // Without critical changes the game on the table goes on; with them its cards are cleared and a
  // new game is dealt.
  if (!settings_.isCriticalChanges) {
    ContinueGame();
    return;
  }
  // Reset here so that the next return from the settings continues the game instead of dealing
  // again.
  settings_.isCriticalChanges = false;
  if (HasStage()) stageManager->ClearAllDataCard(true);
  platform::Log::Info(kTag, "FromSettingsToGame ");
  NewGame();
}

}  // namespace control
