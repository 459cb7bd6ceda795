#pragma once

namespace control {

// The game controller as the flow dispatcher drives it.
class IStageFlow {
 public:
  virtual ~IStageFlow() = default;
  virtual void OnNewGame(bool isNumberedGame, int customSeed) = 0;
  virtual void OnRestartGame() = 0;
  virtual void OnContinueGame() = 0;
  virtual void OnPause() = 0;
  // Whether the table holds a classic game still in play (dealt, not over, not a daily
  // challenge): the one the menu's Play goes back to as it is.
  virtual bool CanContinueGame() const = 0;
  // Forgets the saved table of the game in progress (with isAll, the daily game's saved moves
  // too) and zeroes the stored move and time counters.
  virtual void ClearAllDataCard(bool isAll) = 0;
};

}  // namespace control
