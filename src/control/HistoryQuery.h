#pragma once

#include <cstddef>
#include <vector>

#include "control/GameRecord.h"

namespace control {

// Which finished games a list of the history shows.
enum class HistoryFilter { All, Won, Lost, Solved };

// The questions the history page asks of the kept games (oldest first, as GameHistory loads them).
class HistoryQuery {
 public:
  // The games the chart of recent wins covers.
  static constexpr std::size_t kChartWins = 50;

  // One won game on the chart.
  struct WinPoint {
    int seconds = 0;
    int moves = 0;
    bool operator==(const WinPoint&) const = default;
  };

  static bool Passes(const GameRecord& game, HistoryFilter filter);
  // The places in `games` of the games the filter lets through, newest first.
  static std::vector<std::size_t> Newest(const std::vector<GameRecord>& games, HistoryFilter filter);
  // The time and moves of the last `count` won games, oldest first, so a chart reads left to right.
  static std::vector<WinPoint> RecentWins(const std::vector<GameRecord>& games, std::size_t count = kChartWins);
};

}  // namespace control
