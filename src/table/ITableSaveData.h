#pragma once

namespace table {

// The saved move list of the game in progress, as the deal and the table's end touch it.
class ITableSaveData {
 public:
  virtual ~ITableSaveData() = default;
  // Empties the recorded moves (and, with the flag, the daily-challenge game) and saves.
  virtual void ClearAllDataCard(bool resetDailyChallengeGame) = 0;
  // Copies the current daily game's moves into the daily-challenge file.
  virtual void UpdateDailyChallenge() = 0;
};

}  // namespace table
