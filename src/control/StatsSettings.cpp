/*
 * Holds the slot statistics in arrays and the wins per deal in a map, and keeps them in the
 * preference store as one JSON record. UpdateStats changes a value in memory, then Save turns the
 * arrays and the map into text inside statsData and stores the whole. Load goes the other way: it
 * resets memory first and then overlays the fields that parse. Load has to run before the first
 * update, since Save writes whatever memory holds over the stored record.
 */
#include "control/StatsSettings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

namespace control {
namespace {

constexpr const char* kTag = "Stats";
constexpr const char* kWrapper = "private_ad";

// Reads {"private_ad":[...]}; a text that isn't one leaves the values as they are and gives
// false. No text at all is no field, not a damaged one.
bool ReadArray(const std::string& text, StatsSettings::Slots& out) {
  if (text.empty()) return true;
  const auto json = platform::ParseBoundedJson(text);
  if (!json.is_object()) return false;
  const auto it = json.find(kWrapper);
  if (it == json.end() || !it->is_array()) return false;
  // Filled as a copy, so a bad item halfway through leaves the caller's values untouched. A
  // shorter array keeps the remaining slots as they were, and extra items are ignored.
  StatsSettings::Slots values = out;
  for (std::size_t i = 0; i < values.size() && i < it->size(); ++i) {
    const auto& item = (*it)[i];
    // The type test comes first because reading a non-number as an integer would throw; the range
    // test keeps the later narrowing to int exact.
    if (!item.is_number_integer() || item.get<long long>() < std::numeric_limits<int>::min() ||
        item.get<long long>() > std::numeric_limits<int>::max()) {
      return false;
    }
    values[i] = item.get<int>();
  }
  out = values;
  return true;
}

// Reads an object such as {"12":3}, meaning three wins on deal 12. One bad key or count rejects
// the whole map, so no partial result reaches the caller.
std::optional<std::map<int, int>> ReadMap(const std::string& text) {
  const auto json = platform::ParseBoundedJson(text);
  if (!json.is_object()) return std::nullopt;
  std::map<int, int> values;
  for (const auto& [key, count] : json.items()) {
    if (!count.is_number_integer()) return std::nullopt;
    std::size_t used = 0;
    int deal = 0;
    try {
      // Throws when the key has no leading number or the number doesn't fit an int; both end as an
      // unreadable map.
      deal = std::stoi(key, &used);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    // The conversion stops at the first character that isn't a digit: "12ab" gives 12 with 2
    // characters used out of 4, and is refused here.
    if (used != key.size()) return std::nullopt;
    values[deal] = count.get<int>();
  }
  return values;
}

}  // namespace

StatsSettings::StatsSettings() {}

StatsSettings::~StatsSettings() {
  Unregister();
}

StatsSettings& StatsSettings::Instance() {
  if (StatsSettings* instance = LiveInstance::Instance()) return *instance;
  throw std::logic_error("StatsSetting Not In Hierarchy ");
}

bool StatsSettings::HasInstance() { return LiveInstance::Instance() != nullptr; }

// Gives null for numberedDealsWon, which lives in a map rather than in slots; UpdateStats handles
// that kind before asking.
StatsSettings::Slots* StatsSettings::SlotsOf(StatsType statsType) {
  switch (statsType) {
    case StatsType::topScore: return &topScore;
    case StatsType::moves: return &moves;
    case StatsType::gamesPlayed: return &gamesPlayed;
    case StatsType::gamesWon: return &gamesWon;
    case StatsType::winRate: return &winRate;
    case StatsType::shortestTime: return &shortestTime;
    case StatsType::currentWinningStreak: return &currentWinningStreak;
    case StatsType::currentLosingStreak: return &currentLosingStreak;
    case StatsType::maxWinningStreak: return &maxWinningStreak;
    case StatsType::numberedDealsWon: return nullptr;
  }
  return nullptr;
}

// The meaning of position depends on the kind: a deal number for numberedDealsWon, otherwise a
// slot from 0 to 2. A deal not seen before starts at 0, so its first win stores 1.
void StatsSettings::UpdateStats(int position, StatsType statsType, int value) {
  if (statsType == StatsType::numberedDealsWon) {
    const long long sum = static_cast<long long>(numberedDealsWon[position]) + value;
    numberedDealsWon[position] =
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  } else if (Slots* slots = SlotsOf(statsType); slots && position >= 0 && position < kSlotCount) {
    // Counts and running streaks add up, so 7 games played and a value of 1 give 8. The rest are
    // replaced: a shortest time of 90 and a value of 75 give 75, and the caller decides beforehand
    // whether the new value is better.
    const bool adds = statsType == StatsType::gamesPlayed || statsType == StatsType::gamesWon ||
                      statsType == StatsType::currentWinningStreak || statsType == StatsType::currentLosingStreak;
    // Stored counts come from outside: a sum past the int range saturates.
    const long long sum = static_cast<long long>((*slots)[position]) + value;
    (*slots)[position] = adds ? static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                                      std::numeric_limits<int>::max()))
                              : value;
  } else {
    platform::Log::Error(kTag, "statistics update for a slot that doesn't exist: " + std::to_string(position));
  }
  // Reached on all paths, also after a refused slot. ManagerLogic::SetStatsStreak depends on this
  // to store the winning streak it clears directly.
  Save();
}

// Resets memory without saving, which lets Load start afresh while an unreadable record stays in
// the store.
void StatsSettings::Fresh() {
  topScore = {};
  moves = {kNoMoves, kNoMoves, kNoMoves};
  gamesPlayed = {};
  gamesWon = {};
  winRate = {};
  shortestTime = {};
  currentWinningStreak = {};
  currentLosingStreak = {};
  maxWinningStreak = {};
  numberedDealsWon.clear();
}

void StatsSettings::ResetAllStats() {
  Fresh();
  Save();
}

int StatsSettings::TotalGamesPlayed() const {
  int total = 0;
  for (int played : gamesPlayed) total += played;
  return total;
}

// Writes the form ReadArray expects, for example {"private_ad":[5,0,2]}.
std::string StatsSettings::ArrayText(const Slots& values) {
  nlohmann::json json;
  json[kWrapper] = values;
  return json.dump();
}

// JSON keys must be strings, so the deal numbers are converted. The ordered object keeps the map's
// numeric order, with deal 2 ahead of deal 10.
std::string StatsSettings::MapText(const std::map<int, int>& values) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [deal, count] : values) json[std::to_string(deal)] = count;
  return json.dump();
}

// The arrays and the map become JSON text first, and those texts are then stored as strings inside
// the outer object. That is why Load parses twice: the record, then its fields.
void StatsSettings::Save() {
  statsData.topScoreData = ArrayText(topScore);
  statsData.movesData = ArrayText(moves);
  statsData.gamesPlayedData = ArrayText(gamesPlayed);
  statsData.gamesWonData = ArrayText(gamesWon);
  statsData.winRateData = ArrayText(winRate);
  statsData.shortestTimeData = ArrayText(shortestTime);
  statsData.currentWinningStreakData = ArrayText(currentWinningStreak);
  statsData.currentLosingStreakData = ArrayText(currentLosingStreak);
  statsData.maxWinningStreakData = ArrayText(maxWinningStreak);
  statsData.numberedDealsWonData = MapText(numberedDealsWon);
  storage::PlayerPrefAPI::Store().SetString(storage::PrefKeys::StatsGame, statsData.ToJson());
}

void StatsSettings::Load() {
  const std::string text = storage::PlayerPrefAPI::Store().GetString(storage::PrefKeys::StatsGame, "");
  if (text.empty()) {
    ResetAllStats();
    return;
  }
  // Comes before any parsing, so a field that fails to read keeps its reset value instead of one
  // left from earlier.
  Fresh();
  const auto data = StatsData::FromJson(text);
  if (!data) {
    storage::PlayerPrefAPI::KeepUnreadable(storage::PrefKeys::StatsGame, text);
    platform::Log::Warning(kTag, "the stored statistics can't be read; starting fresh");
    return;
  }
  statsData = *data;
  bool whole = true;
  // ReadArray stands on the left so that it runs for all fields; with the operands swapped, one
  // bad field would stop the later ones from being read.
  const auto read = [&whole](const std::string& field, Slots& out) { whole = ReadArray(field, out) && whole; };
  read(data->topScoreData, topScore);
  read(data->movesData, moves);
  read(data->gamesPlayedData, gamesPlayed);
  read(data->gamesWonData, gamesWon);
  read(data->winRateData, winRate);
  read(data->shortestTimeData, shortestTime);
  read(data->currentWinningStreakData, currentWinningStreak);
  read(data->currentLosingStreakData, currentLosingStreak);
  read(data->maxWinningStreakData, maxWinningStreak);
  if (auto deals = ReadMap(data->numberedDealsWonData)) {
    numberedDealsWon = std::move(*deals);
  } else {
    // An empty text yields no map either, but it counts as a missing field and not as damage.
    whole = whole && data->numberedDealsWonData.empty();
  }
  // A field that can't be read starts afresh, and the next save writes over it: keep the record.
  if (!whole) {
    storage::PlayerPrefAPI::KeepUnreadable(storage::PrefKeys::StatsGame, text);
    platform::Log::Warning(kTag, "some stored statistics can't be read; those start fresh");
  }
}

std::optional<int> StatsSettings::WinRatePercent(int played, int won) {
  if (played < 1 || won > played) return std::nullopt;
  // Divides before multiplying: 2 wins in 3 games give 33.33 times 2, or 66.67, stored as 66.
  // Another order may round differently and tip the truncated result.
  const float quotient = 100.0f / static_cast<float>(played);
  const float rate = quotient * static_cast<float>(won);
  return static_cast<int>(rate);
}

void StatsSettings::RecomputeWinRates() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A slot without a computable rate keeps the one it has. UpdateStats saves the whole record
    // for each slot that is updated.
    if (auto rate = WinRatePercent(gamesPlayed[slot], gamesWon[slot])) UpdateStats(slot, StatsType::winRate, *rate);
  }
}

}  // namespace control
