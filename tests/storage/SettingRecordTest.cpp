/*
 * Tests the JSON text of the settings record on its own, without a store or the settings model. A
 * record with its fields moved off their defaults is written and read back, the order of the
 * written names is compared with a fixed list, and hand-written texts cover missing, null and
 * malformed input. The reader returns an optional, which is empty when the text is rejected.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "storage/RecordPref.h"

namespace storage {
namespace {

// A value of the field's type other than the one given; texts carry what JSON must escape.
bool Other(bool value, const char*) { return !value; }
// The name is unused here; it keeps the call the same for each field type, so one macro body can
// serve them all. A default of 0 becomes 1, and a default of 1 becomes 2.
int Other(int value, const char*) { return value == 1 ? 2 : 1; }
// Starting with the field's name makes each text different, so two swapped text fields would fail
// the comparison.
std::string Other(const std::string&, const char* name) { return std::string(name) + " \"quoted\"\r\n\\"; }

// Every field of the list away from its default, the numbers at the edges of their range.
RecordPref EveryFieldSet() {
  // The macros expand the shared field list, so a field added there is covered without a change
  // here. Options move away from their declared default, while state and record-only fields move
  // away from the type's zero value.
  RecordPref r;
#define FC_SET_OPTION(type, setting, stored, init) r.stored = Other(type(init), #stored);
#define FC_SET_STATE(type, setting, stored) r.stored = Other(type{}, #stored);
#define FC_SET_FIELD(type, stored) r.stored = Other(type{}, #stored);
  FC_SETTING_FIELDS(FC_SET_OPTION, FC_SET_STATE, FC_SET_FIELD, FC_SET_FIELD)
#undef FC_SET_OPTION
#undef FC_SET_STATE
#undef FC_SET_FIELD
  r.orientationType = 2;
  // These assignments must follow the expansion, which would overwrite them. They add a negative
  // number and the largest 32-bit int.
  r.scoreComulativeVegasOne = -52;
  r.scoreComulativeVegasThree = 2147483647;
  return r;
}

TEST(SettingRecord, RoundTripsEveryField) {
  const PrefMainData written{EveryFieldSet()};
  const auto read = ReadSettingJson(WriteSettingJson(written));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, written);
}

TEST(SettingRecord, WritesTheStoredFieldsInTheirPlaces) {
  // ordered_json keeps the members in the order of the text; the plain json type would sort them
  // and hide a misplaced field.
  const auto json = nlohmann::ordered_json::parse(WriteSettingJson(PrefMainData{EveryFieldSet()}));
  ASSERT_EQ(json.size(), 1u);
  const auto& fields = json.at("settings");
  std::vector<std::string> names;
  for (const auto& item : fields.items()) names.push_back(item.key());
  const std::vector<std::string> expected = {
      "isSoundSet", "isAutoCompleteSet", "isComulativeVegasSet", "isOneCardSet", "isAutoTapMoveSet",
      "isAutoHintSet", "isHandSet", "isScoreSet", "isMoveTimeSet", "isEffectSet", "isCongratsScreenSet",
      "isHighLightFreeCards", "visualPlayBackgroundSet", "isCalendarGame", "isStatusBar",
      "visualCardBacksSet", "visualCardFacesSet", "orientationType", "data1", "data2",
      "scoreComulativeVegasOne", "scoreComulativeVegasThree", "cardSlot", "danceCurrentCounter", "moves",
      "topScore", "gamesPlayed", "gamesWon", "winRate", "shortestTime", "currentWinningStreak",
      "currentLosingStreak", "maxWinningStreak", "isWinnableMarkSet", "isSafeMovesHomeSet"};
  // Records on disk are read by these places; a field added later goes after them.
  ASSERT_GE(names.size(), expected.size());
  // Cuts off fields added after the known ones. The size check above has to come first, because
  // resize would pad a shorter list with empty names.
  names.resize(expected.size());
  EXPECT_EQ(names, expected);
}

TEST(SettingRecord, ReadsFieldsInAnyOrderAndKeepsDefaultsForMissingOnes) {
  const auto read = ReadSettingJson(R"({"settings":{"cardSlot":3,"data2":"b","isSoundSet":true}})");
  ASSERT_TRUE(read.has_value());
  RecordPref expected;
  expected.cardSlot = 3;
  expected.data2 = "b";
  expected.isSoundSet = true;
  EXPECT_EQ(read->settings, expected);
}

// A record written before the two solver options existed turns the mark on and the safe moves off.
TEST(SettingRecord, AnOlderRecordGetsTheSolverOptionsDefaults) {
  const auto read = ReadSettingJson(R"({"settings":{"isSoundSet":false}})");
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->settings.isWinnableMarkSet);
  EXPECT_FALSE(read->settings.isSafeMovesHomeSet);
}

TEST(SettingRecord, ReadsANullStringAsEmpty) {
  const auto read = ReadSettingJson(R"({"settings":{"data1":null}})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->settings.data1, "");
}

// Covers broken JSON, a wrong outer shape and wrong field types. 4.5 isn't a whole number, and
// 4294967296 is 2 to the 32nd, which doesn't fit an int and must not be cut down to 0. The last
// text lacks its final brace.
TEST(SettingRecord, RejectsTextThatIsNotARecord) {
  const char* broken[] = {
      "",
      "{",
      "not json",
      "[]",
      R"({"other":{}})",
      R"({"settings":[]})",
      R"({"settings":{"isSoundSet":"yes"}})",
      R"({"settings":{"cardSlot":4.5}})",
      R"({"settings":{"cardSlot":"4"}})",
      R"({"settings":{"cardSlot":4294967296}})",
      R"({"settings":{"data1":7}})",
      R"({"settings":{"isSoundSet":true})",
  };
  for (const char* text : broken) EXPECT_FALSE(ReadSettingJson(text).has_value()) << text;
}

}  // namespace
}  // namespace storage
