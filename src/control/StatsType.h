#pragma once

namespace control {

// The kinds of statistics update; the values are stored, so they never change.
enum class StatsType : int {
  topScore = 0,
  moves = 1,
  gamesPlayed = 2,
  gamesWon = 3,
  winRate = 4,
  shortestTime = 5,
  currentWinningStreak = 6,
  currentLosingStreak = 7,
  maxWinningStreak = 8,
  numberedDealsWon = 9,
};

}  // namespace control
