#pragma once

#include <optional>
#include <string>

namespace control {

// The stored form of the statistics: each member is the text of one statistic.
struct StatsData {
  std::string topScoreData;
  std::string movesData;
  std::string gamesPlayedData;
  std::string gamesWonData;
  std::string winRateData;
  std::string shortestTimeData;
  std::string currentWinningStreakData;
  std::string currentLosingStreakData;
  std::string maxWinningStreakData;
  std::string numberedDealsWonData;

  // The JSON object with the members in this order, each a JSON string.
  std::string ToJson() const;
  // Nothing when the text is not such an object; members that are absent or not strings stay empty.
  static std::optional<StatsData> FromJson(const std::string& text);

  bool operator==(const StatsData&) const = default;
};

}  // namespace control
