#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform {
class Random;
}
namespace storage {
class GameSettings;
}

namespace control {

// Picks the deal number of every new game: pool deals by difficulty, medium deals from the whole
// range, the numbered deal typed in, and the daily deal of a date. The pools are shared by the
// whole run; remote configuration may replace them.
class LevelManager {
 public:
  static constexpr int MAX_SEED = 1000000;
  // Positions 1 to 366 serve the days of a year; position 0 is never used.
  static constexpr int kDailyListSize = 367;
  // Easy games come from the extra-easy pool until this many games have been completed (the
  // stored completion count starts at -1).
  static constexpr int kExtraEasyUntilUnlockedLevel = 11;

  static const std::set<int> UnsolvableSeeds;

  static inline bool levelFromRemoteConfig = false;
  static inline std::optional<std::vector<int>> easyLevelsRemoteConfig;
  static inline std::optional<std::vector<int>> hardLevelsRemoteConfig;
  static inline std::optional<std::vector<int>> extraEasyRemoteConfig;

  LevelManager(storage::GameSettings& settings, platform::Random& random);

  // The effective pools: a non-empty remote array once remote pools were installed, else the
  // built-in one.
  static const std::vector<int>& HardLevelsSeeds();
  static const std::vector<int>& EasyLevelsSeeds();
  static const std::vector<int>& ExtraEasyLevelSeeds();
  // Whether the deal is one of the effective easy, extra-easy or hard pools: deals known to be
  // winnable.
  static bool IsPoolDeal(int deal);
  static const std::vector<int>& BuiltInHardLevels();
  static const std::vector<int>& BuiltInEasyLevels();
  static const std::vector<int>& BuiltInExtraEasyLevels();

  // Installs the "Easy", "Hard" and "ExtraEasy" arrays of the remote "LevelCategories" text.
  // Text that doesn't parse changes nothing and logs the failure.
  static void ProcessRemoteConfig(const std::string& JsonStr);
  // Forgets the remote pools (a fresh process).
  static void ResetRemoteConfig();

  int RandomNextEasy();
  int RandomNextExtraEasy();
  int RandomNextHard();

  // The deal of the daily challenge of a date; draws and stores the installation's shuffle seed
  // the first time.
  int GetAndSaveDailyChallengeSeed(int year, int month, int day, bool overrideCurrentSeed);

  // The deal number of the game about to be dealt: the daily deal, the numbered deal, the game in
  // progress, or a fresh one by difficulty (stored as "GameSeed").
  int ChooseDealSeed(int difficulty);

  // The daily candidate list last built in this run, in order.
  const std::vector<int>& DailyChallengeLevels() const { return dailyChallengeLevels; }

 private:
  struct DailyListKey {
    int variant;
    int shuffleSeed;
    int poolsVersion;
    bool operator==(const DailyListKey&) const = default;
  };

  int RandomFrom(const std::vector<int>& pool);
  int RandomMedium();
  void BuildDailyList(int variant, int shuffleSeed);

  storage::GameSettings& settings_;
  platform::Random& random_;
  std::vector<int> dailyChallengeLevels;
  std::optional<DailyListKey> dailyListKey_;

  static inline int poolsVersion_ = 0;
};

}  // namespace control
