#include "storage/RecordPref.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"

namespace storage {
namespace {

using Json = nlohmann::ordered_json;

// One visitor serves both directions so the field list exists once, in record order.
template <typename Visitor>
void VisitFields(RecordPref& r, Visitor&& v) {
  v("isSoundSet", r.isSoundSet);
  v("isAutoCompleteSet", r.isAutoCompleteSet);
  v("isComulativeVegasSet", r.isComulativeVegasSet);
  v("isOneCardSet", r.isOneCardSet);
  v("isAutoTapMoveSet", r.isAutoTapMoveSet);
  v("isAutoHintSet", r.isAutoHintSet);
  v("isHandSet", r.isHandSet);
  v("isScoreSet", r.isScoreSet);
  v("isMoveTimeSet", r.isMoveTimeSet);
  v("isEffectSet", r.isEffectSet);
  v("isCongratsScreenSet", r.isCongratsScreenSet);
  v("isHighLightFreeCards", r.isHighLightFreeCards);
  v("visualPlayBackgroundSet", r.visualPlayBackgroundSet);
  v("isCalendarGame", r.isCalendarGame);
  v("isStatusBar", r.isStatusBar);
  v("visualCardBacksSet", r.visualCardBacksSet);
  v("visualCardFacesSet", r.visualCardFacesSet);
  v("orientationType", r.orientationType);
  v("data1", r.data1);
  v("data2", r.data2);
  v("scoreComulativeVegasOne", r.scoreComulativeVegasOne);
  v("scoreComulativeVegasThree", r.scoreComulativeVegasThree);
  v("cardSlot", r.cardSlot);
  v("danceCurrentCounter", r.danceCurrentCounter);
  v("moves", r.moves);
  v("topScore", r.topScore);
  v("gamesPlayed", r.gamesPlayed);
  v("gamesWon", r.gamesWon);
  v("winRate", r.winRate);
  v("shortestTime", r.shortestTime);
  v("currentWinningStreak", r.currentWinningStreak);
  v("currentLosingStreak", r.currentLosingStreak);
  v("maxWinningStreak", r.maxWinningStreak);
  v("isWinnableMarkSet", r.isWinnableMarkSet);
  v("isSafeMovesHomeSet", r.isSafeMovesHomeSet);
}

bool ReadValue(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool ReadValue(const Json& j, int& out) {
  if (j.is_number_integer()) {
    const auto wide = j.get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(wide);
    return true;
  }
  return false;
}

bool ReadValue(const Json& j, std::string& out) {
  if (j.is_null()) {  // an unset string may come back as null from other writers
    out.clear();
    return true;
  }
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

}  // namespace

std::string WriteSettingJson(const PrefMainData& data) {
  RecordPref record = data.settings;
  Json fields = Json::object();
  VisitFields(record, [&fields](const char* name, const auto& value) { fields[name] = value; });
  Json root = Json::object();
  root["settings"] = std::move(fields);
  return root.dump();
}

std::optional<PrefMainData> ReadSettingJson(const std::string& text) {
  const Json root = platform::JsonDepthWithin(text, platform::JsonBounds{}.maxDepth)
                        ? Json::parse(text, nullptr, /*allow_exceptions=*/false)
                        : Json(Json::value_t::discarded);
  if (!root.is_object()) return std::nullopt;
  const auto settings = root.find("settings");
  if (settings == root.end() || !settings->is_object()) return std::nullopt;

  PrefMainData data;
  bool valid = true;
  VisitFields(data.settings, [&](const char* name, auto& value) {
    const auto field = settings->find(name);
    if (field != settings->end() && !ReadValue(*field, value)) valid = false;
  });
  if (!valid) return std::nullopt;
  return data;
}

}  // namespace storage
