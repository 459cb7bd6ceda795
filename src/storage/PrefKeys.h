#pragma once

#include <string>

namespace storage {

// Every key the game keeps in the preference store, with the value a read gives when it is absent.
namespace PrefKeys {

inline constexpr const char* Setting = "Setting";
inline constexpr const char* GameSeed = "GameSeed";
// 1 when GameSeed is the deal to play even where it reads as the "new deal" value.
inline constexpr const char* GameSeedIsDeal = "GameSeedIsDeal";
inline constexpr const char* UnlockedLevel = "UnlockedLevel";
inline constexpr const char* DailyChallengeSeed = "DailyChallengeSeed";
inline constexpr const char* DailyChallengeDeckSeed = "DailyChallengeDeckSeed";
inline constexpr const char* GameRestarted = "GameRestarted";
inline constexpr const char* DailyChallengeGame = "DailyChallengeGame";
inline constexpr const char* ContinueGame = "ContinueGame";
inline constexpr const char* Move = "Move";
inline constexpr const char* Time = "Time";
// The points the game in progress lost beside what its saved moves pay, so a resume rebuilds its score.
inline constexpr const char* ScorePenalty = "ScorePenalty";
// 1 once the game in progress has been counted as played, so its resume is not counted again.
inline constexpr const char* GameCounted = "GameCounted";
// The game the four keys above belong to ("classic 617", "daily 11982"): the classic and the daily
// game share them, so a deal takes them only when they are its own. Absent in older stores.
inline constexpr const char* CountersGame = "CountersGame";
// The moves undone in the game in progress that redo can play again, with the game and the move
// list they follow (RedoList's text). Absent in older stores, which so resume with nothing to redo.
inline constexpr const char* RedoMoves = "RedoMoves";
// What the coach knows of the game in progress: the move that lost it and the positions proved
// winnable (CoachMemory's text). Absent in older stores, which so resume knowing neither.
inline constexpr const char* CoachMemory = "CoachMemory";
// The start of the classic game in progress when it is a pasted position or game rather than a
// deal: the position as text. Absent otherwise; choosing a deal drops it.
inline constexpr const char* PastedGame = "PastedGame";
inline constexpr const char* Name = "Name";
inline constexpr const char* StartCallendarDate = "StartCallendarDate";
inline constexpr const char* StatsGame = "StatsGame";
inline constexpr const char* CurrentLanguage = "currentLanguage";
inline constexpr const char* SoundVolume = "SoundVolume";
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* SfxVolume = "SfxVolume";
inline constexpr const char* ZephorId = "zephorId";
inline constexpr const char* HS = "HS";
inline constexpr const char* RateWatchCount = "ratewatch.count";
inline constexpr const char* RateWatchDate = "ratewatch.date";
inline constexpr const char* RateWatchStrTicks = "ratewatch.strTicks";
inline constexpr const char* RateWatchVersion = "ratewatch.version";
inline constexpr const char* RateWatchDisabled = "ratewatch.disabled";
inline constexpr const char* LaunchCount = "launchCount";
inline constexpr const char* LastShowedDay = "lastShowedDay";
inline constexpr const char* UserAccess = "userAccess";

inline constexpr int GameSeedDefault = -1;
inline constexpr int UnlockedLevelDefault = -1;
inline constexpr int DailyChallengeSeedDefault = -1;
inline constexpr int DailyChallengeDeckSeedDefault = -1;
inline constexpr int GameRestartedDefault = 0;
inline constexpr int MoveDefault = 0;
inline constexpr int TimeDefault = 0;
inline constexpr int ScorePenaltyDefault = 0;
inline constexpr float SoundVolumeDefault = 1.0f;
inline constexpr float MusicVolumeDefault = 1.0f;
inline constexpr float SfxVolumeDefault = 1.0f;
inline constexpr int ExperimentLastValueDefault = 0;
inline constexpr int HSDefault = 0;
inline constexpr int NotificationIdDefault = -1;
inline constexpr int CustomValueDefault = -1;
inline constexpr const char* RateWatchCountDefault = "0";
inline constexpr const char* RateWatchDateDefault = "null";
inline constexpr const char* RateWatchStrTicksDefault = "0";
inline constexpr const char* RateWatchVersionDefault = "";
inline constexpr const char* RateWatchDisabledDefault = "false";

// "experiment-" + KEY in upper case + "-lastValue".
std::string ExperimentLastValue(const std::string& experimentKey);

// The date part shared by the month-day marks and the day-challenge cache: day, month and year in
// decimal with nothing between them, "0" put before the day and before the month when that number
// is 8 or less. The stored keys have always been built this way (9 gets no zero), so every reader
// and writer goes through here.
std::string DateKey(int day, int month, int year);

// The solver's move count for a deal played with freeCells cells ("ShortestKnown.617.4"), -1 when
// it found no win.
std::string ShortestKnown(int deal, int freeCells);

// The mark of day index dayIndex (0 for the 1st) of month (1 to 12) of year.
inline std::string MonthDayMark(int dayIndex, int month, int year) { return DateKey(dayIndex, month, year); }

// The two cached data strings of one day's challenge; day is the value the caller passes (1 to 31).
inline std::string DayChallengeFirst(int day, int month, int year) { return DateKey(day, month, year) + "D1"; }
inline std::string DayChallengeSecond(int day, int month, int year) { return DateKey(day, month, year) + "D2"; }

}  // namespace PrefKeys
}  // namespace storage
