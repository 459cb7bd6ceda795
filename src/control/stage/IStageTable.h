#pragma once

namespace control {

// What the game controller asks of the table beyond its command interface: automatic
// completion and the saved move list of the game in progress.
class IStageTable {
 public:
  virtual ~IStageTable() = default;
  // Starts the loop that taps every card home.
  virtual void ActiveAutoMoveCard() = 0;
  // Records a player move for resumption and saves the list.
  virtual void AddDataCard(int id, int bestPlaceId, int parentId) = 0;
  // Forgets the recorded moves (with the flag, the daily game's too) and zeroes "Move" and "Time".
  virtual void ClearAllDataCard(bool resetDailyChallengeGame) = 0;
  // Replays the saved moves through the controller's Resume once the deal has finished.
  virtual void LoadResumeTable() = 0;
};

}  // namespace control
