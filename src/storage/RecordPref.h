#pragma once

#include <optional>
#include <string>

#include "storage/SettingFields.h"

namespace storage {

// The stored settings record: a member for each row of the field list, in its order. A default
// record holds the options' defaults, so a record stored before an option existed reads as if
// the player had left that option alone.
struct RecordPref {
#define FC_RECORD_OPTION(type, setting, stored, init) type stored = init;
#define FC_RECORD_STATE(type, setting, stored) type stored{};
#define FC_RECORD_FIELD(type, stored) type stored{};
  FC_SETTING_FIELDS(FC_RECORD_OPTION, FC_RECORD_STATE, FC_RECORD_FIELD, FC_RECORD_FIELD)
#undef FC_RECORD_OPTION
#undef FC_RECORD_STATE
#undef FC_RECORD_FIELD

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
