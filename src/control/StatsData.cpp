/*
 * Converts the statistics record to and from one JSON object. Both directions walk the same table
 * of names and member pointers, so a name written by ToJson is the name FromJson looks up.
 */
#include "control/StatsData.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"

namespace control {
namespace {

using Member = std::pair<const char*, std::string StatsData::*>;

// A new member has to be added here, with the array size, or it is neither saved nor read. The
// order of the entries is the order in the written text, because ToJson uses an ordered object.
const std::array<Member, 10>& Members() {
  static const std::array<Member, 10> members = {{
      {"topScoreData", &StatsData::topScoreData},
      {"movesData", &StatsData::movesData},
      {"gamesPlayedData", &StatsData::gamesPlayedData},
      {"gamesWonData", &StatsData::gamesWonData},
      {"winRateData", &StatsData::winRateData},
      {"shortestTimeData", &StatsData::shortestTimeData},
      {"currentWinningStreakData", &StatsData::currentWinningStreakData},
      {"currentLosingStreakData", &StatsData::currentLosingStreakData},
      {"maxWinningStreakData", &StatsData::maxWinningStreakData},
      {"numberedDealsWonData", &StatsData::numberedDealsWonData},
  }};
  return members;
}

}  // namespace

std::string StatsData::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [name, member] : Members()) json[name] = this->*member;
  return json.dump();
}

std::optional<StatsData> StatsData::FromJson(const std::string& text) {
  const auto json = platform::ParseBoundedJson(text);
  if (!json.is_object()) return std::nullopt;
  StatsData data;
  for (const auto& [name, member] : Members()) {
    const auto it = json.find(name);
    // A bad member is skipped without rejecting the others.
    if (it != json.end() && it->is_string()) data.*member = it->get<std::string>();
  }
  return data;
}

}  // namespace control
