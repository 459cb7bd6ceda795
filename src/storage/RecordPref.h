#pragma once

#include <optional>
#include <string>

namespace storage {

// The stored settings record. Field order is the order of the stored JSON and must not change:
// records written by earlier versions are compared and read by it.
struct RecordPref {
  bool isSoundSet = false;
  bool isAutoCompleteSet = false;
  bool isComulativeVegasSet = false;
  bool isOneCardSet = false;
  bool isAutoTapMoveSet = false;
  bool isAutoHintSet = false;
  bool isHandSet = false;
  bool isScoreSet = false;  // kept for the record's shape; nothing fills or reads it
  bool isMoveTimeSet = false;
  bool isEffectSet = false;
  bool isCongratsScreenSet = false;
  bool isHighLightFreeCards = false;
  int visualPlayBackgroundSet = 0;
  bool isCalendarGame = false;
  bool isStatusBar = false;
  int visualCardBacksSet = 0;
  int visualCardFacesSet = 0;
  int orientationType = 0;
  std::string data1;
  std::string data2;
  int scoreComulativeVegasOne = 0;
  int scoreComulativeVegasThree = 0;
  int cardSlot = 0;
  int danceCurrentCounter = 0;
  // Statistics moved to "StatsGame"; these stay in the record, always empty.
  std::string moves;
  std::string topScore;
  std::string gamesPlayed;
  std::string gamesWon;
  std::string winRate;
  std::string shortestTime;
  std::string currentWinningStreak;
  std::string currentLosingStreak;
  std::string maxWinningStreak;
  // Added later: a record written before them keeps these defaults.
  bool isWinnableMarkSet = true;
  bool isSafeMovesHomeSet = false;

  friend bool operator==(const RecordPref&, const RecordPref&) = default;
};

// The whole "Setting" value: {"settings": {...}}.
struct PrefMainData {
  RecordPref settings;

  friend bool operator==(const PrefMainData&, const PrefMainData&) = default;
};

// Compact JSON, fields in declaration order.
std::string WriteSettingJson(const PrefMainData& data);
// Accepts the fields in any order; a field that is missing keeps its default. Text that is not
// JSON, a missing "settings" object or a field of the wrong type gives nothing.
std::optional<PrefMainData> ReadSettingJson(const std::string& text);

}  // namespace storage
