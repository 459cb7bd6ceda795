/*
 * Chooses deal numbers from pools, random draws and a daily list. The pools are static:
 * ProcessRemoteConfig replaces them for every LevelManager of the run and raises poolsVersion_,
 * which makes daily lists built earlier stale. ChooseDealSeed serves a game about to be dealt and
 * sends a calendar game to GetAndSaveDailyChallengeSeed, which rebuilds its list only when the
 * variant, the shuffle seed or the pools have changed. Once a shuffle seed is stored, a date's
 * deal follows from those three and not from the random source.
 */
#include "control/LevelManager.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "control/BuiltInPools.h"
#include "control/SplitMix64.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "storage/ExperimentValues.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"

namespace control {
namespace {

constexpr const char* kTag = "LevelManager";

template <typename Pool>
std::vector<int> ToVector(const Pool& pool) {
  return std::vector<int>(std::begin(pool), std::end(pool));
}

// The reference points into the remote optional or the built-in pool, so one to a remote pool must
// not be kept across ProcessRemoteConfig or ResetRemoteConfig. An empty remote array counts as
// none, which keeps it away from RandomFrom, where front needs an entry.
const std::vector<int>& Effective(const std::optional<std::vector<int>>& remote, const std::vector<int>& builtIn) {
  if (LevelManager::levelFromRemoteConfig && remote && !remote->empty()) return *remote;
  return builtIn;
}

// The pool ordered by one key per entry, ties in pool order.
template <typename KeyFn>
std::vector<int> KeyedOrder(const std::vector<int>& pool, KeyFn nextKey) {
  std::vector<std::pair<double, int>> keyed;
  keyed.reserve(pool.size());
  // Keys are drawn in pool order, one per entry, so the same pool and generator state give the
  // same order again.
  for (int deal : pool) keyed.emplace_back(nextKey(), deal);
  // Only the keys are compared; comparing whole pairs would settle ties by deal number.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> ordered;
  ordered.reserve(keyed.size());
  for (const auto& entry : keyed) ordered.push_back(entry.second);
  return ordered;
}

std::vector<int> ReadPool(const nlohmann::json& array) {
  std::vector<int> pool;
  pool.reserve(array.size());
  for (const auto& item : array) {
    if (!item.is_number_integer()) throw std::invalid_argument("not a whole number: " + item.dump());
    const auto value = item.get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      throw std::out_of_range("deal number out of range: " + item.dump());
    }
    pool.push_back(static_cast<int>(value));
  }
  return pool;
}

// Insertion-ordered, without duplicates.
class OrderedDeals {
 public:
  // The set decides whether the deal is new and the vector keeps the order; a repeat changes
  // neither.
  bool Add(int deal) {
    if (!seen_.insert(deal).second) return false;
    deals_.push_back(deal);
    return true;
  }
  std::size_t Size() const { return deals_.size(); }
  std::vector<int> Take() { return std::move(deals_); }

 private:
  std::unordered_set<int> seen_;
  std::vector<int> deals_;
};

// 1 for 1 January, up to 366.
int DayOfYear(int year, int month, int day) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int dayOfYear = day;
  // 1 March of a leap year gives 1 + 31 + 29 = 61.
  for (int m = 1; m < month && m <= 12; ++m) dayOfYear += (m == 2 && leap) ? 29 : kDays[m - 1];
  return dayOfYear;
}

// The pools a remote configuration brought belong to the run that fetched them.
const platform::ProcessReset kResetRemotePools{[] { LevelManager::ResetRemoteConfig(); }};

}  // namespace

const std::set<int> LevelManager::UnsolvableSeeds = {11982, 146692, 186216, 455889, 495505, 512118, 517776, 781948};

LevelManager::LevelManager(storage::GameSettings& settings, platform::Random& random)
    : settings_(settings), random_(random) {}

const std::vector<int>& LevelManager::BuiltInHardLevels() {
  static const std::vector<int> pool = ToVector(stockHardLevels);
  return pool;
}

const std::vector<int>& LevelManager::BuiltInEasyLevels() {
  static const std::vector<int> pool = ToVector(stockEasyLevels);
  return pool;
}

const std::vector<int>& LevelManager::BuiltInExtraEasyLevels() {
  static const std::vector<int> pool = ToVector(stockExtraEasyLevels);
  return pool;
}

bool LevelManager::IsPoolDeal(int deal) {
  for (const std::vector<int>* pool : {&EasyLevelsSeeds(), &ExtraEasyLevelSeeds(), &HardLevelsSeeds()}) {
    if (std::find(pool->begin(), pool->end(), deal) != pool->end()) return true;
  }
  return false;
}

const std::vector<int>& LevelManager::HardLevelsSeeds() { return Effective(hardLevelsRemoteConfig, BuiltInHardLevels()); }
const std::vector<int>& LevelManager::EasyLevelsSeeds() { return Effective(easyLevelsRemoteConfig, BuiltInEasyLevels()); }
const std::vector<int>& LevelManager::ExtraEasyLevelSeeds() {
  return Effective(extraEasyRemoteConfig, BuiltInExtraEasyLevels());
}

void LevelManager::ProcessRemoteConfig(const std::string& JsonStr) {
  // The copies start from the pools now installed, so a name that is absent or not an array keeps
  // its earlier pool. An empty array does replace it, and Effective then falls back to the
  // built-in one.
  std::optional<std::vector<int>> easy = easyLevelsRemoteConfig;
  std::optional<std::vector<int>> hard = hardLevelsRemoteConfig;
  std::optional<std::vector<int>> extraEasy = extraEasyRemoteConfig;
  try {
    const auto json = nlohmann::json::parse(JsonStr);
    auto take = [&json](const char* name, std::optional<std::vector<int>>& out) {
      if (!json.is_object()) return;
      const auto it = json.find(name);
      if (it != json.end() && it->is_array()) out = ReadPool(*it);
    };
    take("Easy", easy);
    take("Hard", hard);
    take("ExtraEasy", extraEasy);
  } catch (const std::exception& error) {
    // Nothing was installed: a half-read text must not leave some pools replaced.
    platform::Log::Error(kTag, std::string("Level parsing from remote config failed: ") + error.what());
    return;
  }
  easyLevelsRemoteConfig = std::move(easy);
  hardLevelsRemoteConfig = std::move(hard);
  extraEasyRemoteConfig = std::move(extraEasy);
  levelFromRemoteConfig = true;
  ++poolsVersion_;
}

void LevelManager::ResetRemoteConfig() {
  levelFromRemoteConfig = false;
  easyLevelsRemoteConfig.reset();
  hardLevelsRemoteConfig.reset();
  extraEasyRemoteConfig.reset();
  ++poolsVersion_;
}

int LevelManager::RandomFrom(const std::vector<int>& pool) {
  // Every entry draws a key; the first after a stable sort wins, so a deal listed twice is twice
  // as likely.
  return KeyedOrder(pool, [this] { return static_cast<double>(random_.Value()); }).front();
}

int LevelManager::RandomNextEasy() { return RandomFrom(EasyLevelsSeeds()); }
int LevelManager::RandomNextExtraEasy() { return RandomFrom(ExtraEasyLevelSeeds()); }
int LevelManager::RandomNextHard() { return RandomFrom(HardLevelsSeeds()); }

// Deals 1 to 999999: 0 and MAX_SEED are only reachable as numbered deals.
int LevelManager::RandomMedium() { return random_.Range(1, MAX_SEED); }

void LevelManager::BuildDailyList(int variant, int shuffleSeed) {
  // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -2 becomes
  // 4294967294.
  SplitMix64 generator(static_cast<std::uint64_t>(static_cast<std::uint32_t>(shuffleSeed)));
  if (variant != 0 && variant != 1) {
    // A variant other than 0 and 1 shuffles the hard pool by the seed and cuts it to 367 entries;
    // a shorter pool stays short.
    dailyChallengeLevels = KeyedOrder(HardLevelsSeeds(), [&generator] { return generator.NextUnit(); });
    if (dailyChallengeLevels.size() > static_cast<std::size_t>(kDailyListSize)) {
      dailyChallengeLevels.resize(kDailyListSize);
    }
    return;
  }
  // Remote easy pools may hold more distinct deals than a year needs; they are kept whole.
  OrderedDeals list;
  // Variant 0 puts the easy and extra-easy pools first, in their own order; variant 1 starts
  // empty. Random deals fill up to 367, so 300 distinct pool deals would leave 67 to draw.
  if (variant == 0) {
    for (int deal : EasyLevelsSeeds()) list.Add(deal);
    for (int deal : ExtraEasyLevelSeeds()) list.Add(deal);
  }
  while (list.Size() < static_cast<std::size_t>(kDailyListSize)) {
    const int deal = generator.NextBelow(MAX_SEED);
    if (!UnsolvableSeeds.contains(deal)) list.Add(deal);
  }
  dailyChallengeLevels = list.Take();
}

int LevelManager::GetAndSaveDailyChallengeSeed(int year, int month, int day, bool overrideCurrentSeed) {
  const int variant = storage::ExperimentValues::Get("dailyChallenge", 0);
  int shuffleSeed = storage::PlayerPrefAPI::GetDailyChallengeShuffleSeed();
  // -1 means no seed is stored yet. Storing the drawn seed lets later calls build the same list; a
  // redraw through overrideCurrentSeed can change the deals of other dates as well.
  if (shuffleSeed == -1 || overrideCurrentSeed) {
    shuffleSeed = random_.Range(0, MAX_SEED);
    storage::PlayerPrefAPI::SaveDailyChallengeShuffleSeed(shuffleSeed);
  }

  const DailyListKey key{variant, shuffleSeed, poolsVersion_};
  if (dailyListKey_ != key || dailyChallengeLevels.empty()) {
    BuildDailyList(variant, shuffleSeed);
    dailyListKey_ = key;
  }

  // A date before 1 January (a broken caller) reads position 1 rather than outside the list.
  const int dayOfYear = std::max(1, DayOfYear(year, month, day));
  // A remote hard pool shorter than the year wraps around, skipping the unused position 0.
  const int size = static_cast<int>(dailyChallengeLevels.size());
  // A full list answers each day directly, 366 being its last position. With 101 entries, day 250
  // reads 1 + 249 % 100 = 50. A single entry returns before that, as the remainder by size - 1
  // would divide by zero.
  if (dayOfYear < size) return dailyChallengeLevels[dayOfYear];
  if (size <= 1) return dailyChallengeLevels.front();
  return dailyChallengeLevels[1 + (dayOfYear - 1) % (size - 1)];
}

int LevelManager::ChooseDealSeed(int difficulty) {
  // This branch returns before SaveGameSeed, so a daily game doesn't replace the seed kept for the
  // other games.
  if (settings_.isCalendarGame) {
    const int seed = GetAndSaveDailyChallengeSeed(settings_.calendarGameYear, settings_.calendarGameMonth,
                                                  settings_.calendarGameDay, false);
    storage::PlayerPrefAPI::SaveDailyChallengeDeckSeed(seed);
    return seed;
  }
  int seed = storage::PlayerPrefAPI::GetGameSeed();
  // A numbered deal, or a game no new deal was asked for, uses the stored seed. Otherwise a fresh
  // one is drawn and stored; a difficulty other than 0 and 2 is dealt as medium.
  if (settings_.isNumberedGame || !storage::PlayerPrefAPI::IsNewDealAsked()) return seed;
  if (difficulty == 2) {
    seed = RandomNextHard();
  } else if (difficulty == 0) {
    seed = storage::PlayerPrefAPI::GetUnlockedLevel() < kExtraEasyUntilUnlockedLevel ? RandomNextExtraEasy()
                                                                                     : RandomNextEasy();
  } else {
    seed = RandomMedium();
  }
  storage::PlayerPrefAPI::SaveGameSeed(seed);
  return seed;
}

}  // namespace control
