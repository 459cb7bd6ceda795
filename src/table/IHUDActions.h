#pragma once

namespace table {

// The player's HUD actions, implemented by the game controller. The table uses only
// OnNewGamePressed, when it finds its piles inconsistent.
class IHUDActions {
 public:
  virtual ~IHUDActions() = default;
  virtual void OnBackToMenuPressed() = 0;
  virtual void OnShowManualPressed() = 0;
  virtual void OnOptionsPressed() = 0;
  virtual void OnNewGamePressed() = 0;
  virtual void OnRestartPressed() = 0;
  virtual void OnDailyChallengePressed() = 0;
  virtual void OnStatisticPressed() = 0;
  virtual void OnHintsPressed() = 0;
  virtual void OnUndoPressed() = 0;
  // Plays again the last move undone; nothing when no undo is left to redo.
  virtual void OnRedoPressed() = 0;
  virtual void OnNoUsefulHintsPressed() = 0;
  virtual void OnExitSolution() = 0;
  virtual void OnOtherGamesPressed() = 0;
};

}  // namespace table
