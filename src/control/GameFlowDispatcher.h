#pragma once

#include "platform/LiveInstance.h"

namespace storage {
class GameSettings;
}

namespace control {

class IFlowWindows;
class IStageFlow;

// Moves the player between the table, the menu, the calendar and the settings. One dispatcher per
// scene, published while it lives.
class GameFlowDispatcher : public platform::LiveInstance<GameFlowDispatcher> {
 public:
  GameFlowDispatcher(storage::GameSettings& settings, IFlowWindows& windows);
  ~GameFlowDispatcher();
  GameFlowDispatcher(const GameFlowDispatcher&) = delete;
  GameFlowDispatcher& operator=(const GameFlowDispatcher&) = delete;

  // The live dispatcher, or nullptr.
  static GameFlowDispatcher* instance();

  // Set when the scene is built; routes that reach the controller do nothing before that.
  IStageFlow* stageManager = nullptr;

  void NewGame();
  void NumberedGame();
  void RestartGame();
  void ContinueGame();
  void PauseGame();
  // The first route of a scene: straight onto the table with the classic game (the one in
  // progress, or a new deal).
  void FromStartToGame();
  void FromManagerToNewGame();
  void FromManagerToRestartGame();
  void FromManagerToCalendar();
  void FromManagerToMenu();
  void FromManagerToOtherGames();
  void FromManagerToSettings();
  // The menu's Play: back to the classic game on the table as it is, else the classic game dealt.
  void FromMenuToGame();
  void FromMenuToSettings();
  void FromMenuToCalendar();
  void FromCalendarToMenu();
  void FromCalendarToGame();
  void FromSettingsToMenu();
  void FromSettingsToGame();

 private:
  bool HasStage() const;

  storage::GameSettings& settings_;
  IFlowWindows& windows_;
};

}  // namespace control
