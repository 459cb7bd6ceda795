/*
 * Turns the settings record into JSON text and back. One field list, expanded once in VisitFields,
 * names the members for both directions: writing passes a visitor that copies each member into an
 * object, reading passes one that looks each name up and hands it to the ReadValue overload for
 * its type. Reading is all or nothing, so a caller never gets a half-filled record.
 */
#include "storage/RecordPref.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"

namespace storage {
namespace {

using Json = nlohmann::ordered_json;

// One visitor serves both directions, in record order, from the one field list.
template <typename Visitor>
void VisitFields(RecordPref& r, Visitor&& v) {
// The JSON key comes from the stored name, not the setting name: visualCardFace is kept as
// visualCardFacesSet.
#define FC_VISIT_OPTION(type, setting, stored, init) v(#stored, r.stored);
#define FC_VISIT_STATE(type, setting, stored) v(#stored, r.stored);
#define FC_VISIT_FIELD(type, stored) v(#stored, r.stored);
  FC_SETTING_FIELDS(FC_VISIT_OPTION, FC_VISIT_STATE, FC_VISIT_FIELD, FC_VISIT_FIELD)
#undef FC_VISIT_OPTION
#undef FC_VISIT_STATE
#undef FC_VISIT_FIELD
}

bool ReadValue(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool ReadValue(const Json& j, int& out) {
  if (j.is_number_integer()) {
    // Read wide first so that 2147483648 is refused rather than narrowed to a negative int.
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
  // VisitFields takes its record by mutable reference, so the const input is copied first.
  RecordPref record = data.settings;
  Json fields = Json::object();
  VisitFields(record, [&fields](const char* name, const auto& value) { fields[name] = value; });
  Json root = Json::object();
  root["settings"] = std::move(fields);
  return root.dump();
}

std::optional<PrefMainData> ReadSettingJson(const std::string& text) {
  // Depth is checked before parsing; a text nested too deeply becomes a discarded value, which
  // fails the is_object test below just as malformed text does.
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
