#pragma once

#include <array>
#include <map>
#include <optional>

#include "control/StatsData.h"
#include "control/StatsType.h"
#include "platform/LiveInstance.h"
#include "platform/world/Behaviour.h"

namespace control {

// The statistics of every difficulty slot (0 easy, 1 medium, 2 hard) and the wins per deal number,
// stored as one record under "StatsGame". One store per run: it publishes itself while it lives
// and, placed in the scene, loads itself on its first frame.
class StatsSettings : public platform::Behaviour, public platform::LiveInstance<StatsSettings> {
 public:
  static constexpr int kSlotCount = 3;
  // Fewest moves after a reset: any won game beats it.
  static constexpr int kNoMoves = 9999;
  using Slots = std::array<int, kSlotCount>;

  Slots topScore{};
  Slots moves{kNoMoves, kNoMoves, kNoMoves};
  Slots gamesPlayed{};
  Slots gamesWon{};
  Slots winRate{};
  Slots shortestTime{};  // whole seconds; 0 means none yet
  Slots currentWinningStreak{};
  Slots currentLosingStreak{};
  Slots maxWinningStreak{};
  std::map<int, int> numberedDealsWon;  // deal number -> wins
  StatsData statsData;

  StatsSettings();
  ~StatsSettings() override;
  StatsSettings(const StatsSettings&) = delete;
  StatsSettings& operator=(const StatsSettings&) = delete;

  // The live store; raises "StatsSetting Not In Hierarchy " when none exists.
  static StatsSettings& Instance();
  static bool HasInstance();

  // Kinds 2, 3, 6 and 7 add, kinds 0, 1, 4, 5 and 8 replace, kind 9 adds to the entry of deal
  // `position`; then the whole store is saved.
  void UpdateStats(int position, StatsType statsType, int value);
  void ResetAllStats();
  int TotalGamesPlayed() const;
  // The game shows no advertisements.
  bool ShowAdBasedOnGamesPlayed() const { return false; }

  void Start() override { Load(); }

  void Save();
  // An absent or empty record starts fresh (and is written so); an unreadable one starts fresh
  // without overwriting it until the next update.
  void Load();

  // Whole percent of games won, in single precision and truncated; nothing when the counts
  // can't give a rate (no game played, or more won than played).
  static std::optional<int> WinRatePercent(int played, int won);
  // Recomputes every slot's win rate that can be computed and stores it (kind 4).
  void RecomputeWinRates();

  // The text forms of the record.
  static std::string ArrayText(const Slots& values);
  static std::string MapText(const std::map<int, int>& values);

 private:
  Slots* SlotsOf(StatsType statsType);
  void Fresh();
};

}  // namespace control
