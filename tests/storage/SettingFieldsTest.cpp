#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "storage/PrefKeys.h"
#include "storage/SettingFields.h"
#include "StorageFixture.h"
#include "support/TempFolder.h"

namespace storage {
namespace {

using Json = nlohmann::ordered_json;

// A value of the field's type other than the one given.
bool Other(bool value) { return !value; }
int Other(int value) { return value == 1 ? 2 : 1; }

// One field of the settings model that the record stores as it is, seen through the field list,
// so that an option added to the list is tested here without a line of its own.
struct StoredField {
  const char* setting;
  const char* stored;
  Json (*read)(const GameSettings&);
  void (*write)(GameSettings&, const Json&);
  Json initial;  // an option's default; the model's starting value for stored state
  Json changed;
};

#define FC_OPTION_CASE(type, setting, stored, init)                                               \
  StoredField{#setting, #stored, [](const GameSettings& s) { return Json(s.setting); },            \
              [](GameSettings& s, const Json& v) { s.setting = v.get<type>(); }, Json(type(init)), \
              Json(Other(type(init)))},
#define FC_STATE_CASE(type, setting, stored) FC_OPTION_CASE(type, setting, stored, type{})

const std::vector<StoredField>& StoredFields() {
  static const std::vector<StoredField> fields = {
      FC_SETTING_FIELDS(FC_OPTION_CASE, FC_STATE_CASE, FC_SETTING_SKIP, FC_SETTING_SKIP)};
  return fields;
}

#undef FC_OPTION_CASE
#undef FC_STATE_CASE

// A record text checked in as a version of the game stored it.
std::string Fixture(const std::string& name) {
  std::string text = platform::testing::ReadFile(std::string(STORAGE_FIXTURES) + "/" + name);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Today's record with every option away from its default.
const char* const kEveryOptionChanged = "SettingEveryOptionChanged.json";

class SettingFieldsTest : public StorageFixture {
 protected:
  void StartWith(const std::string& record) {
    store.DeleteAll();
    store.SetString(PrefKeys::Setting, record);
    Restart();
    PlayerPrefAPI::Get();
  }
};

TEST_F(SettingFieldsTest, EachStoredFieldComesBackAfterARestartUnderItsRecordName) {
  for (const StoredField& field : StoredFields()) {
    SCOPED_TRACE(field.setting);
    store.DeleteAll();
    Restart();
    PlayerPrefAPI::Get();
    field.write(Settings(), field.changed);
    PlayerPrefAPI::Set();
    EXPECT_EQ(Json::parse(store.GetString(PrefKeys::Setting)).at("settings").at(field.stored), field.changed);

    Restart();
    PlayerPrefAPI::Get();
    // The others stay as they were, so no two fields share a place in the record.
    for (const StoredField& other : StoredFields()) {
      EXPECT_EQ(other.read(Settings()), &other == &field ? field.changed : other.initial) << other.setting;
    }
  }
}

// The record as the game stores it today loads into the same options and is written back to the
// same text.
TEST_F(SettingFieldsTest, TodaysRecordLoadsAndIsWrittenBackUnchanged) {
  const std::string stored = Fixture(kEveryOptionChanged);
  StartWith(stored);

  const auto& s = Settings();
  for (bool off : {s.isSoundSet, s.isAutoCompleteSet, s.isAutoTapMoveSet, s.isAutoHintSet, s.isMoveTimeSet,
                   s.isEffectSet, s.isCongratsScreenSet, s.isHighLightFreeCards, s.isStatusBar, s.isWinnableMarkSet}) {
    EXPECT_FALSE(off);
  }
  for (bool on : {s.isComulativeVegasSet, s.isOneCardSet, s.isHandSet, s.isCalendarGame, s.isSafeMovesHomeSet,
                  s.isWarnLosingMoveSet, s.isSpokenFeedbackSet}) {
    EXPECT_TRUE(on);
  }
  EXPECT_EQ(s.visualPlayBackgroundSet, 1);
  EXPECT_EQ(s.visualCardBacksSet, 2);
  EXPECT_EQ(s.visualCardFace, 1);
  EXPECT_EQ(s.orientationType, OrientationType::LandSpace);
  EXPECT_EQ(s.calendarData[0], "d1");
  EXPECT_EQ(s.calendarData[1], "d2");
  EXPECT_EQ(s.scoreComulativeVegasOne, -52);
  EXPECT_EQ(s.scoreComulativeVegasThree, 104);
  EXPECT_EQ(s.cardSlot, 3);
  EXPECT_EQ(s.danceCurrentCounter, 5);
  EXPECT_EQ(s.motionSpeed, 3);

  PlayerPrefAPI::Set();
  EXPECT_EQ(store.GetString(PrefKeys::Setting), stored);
}

// A record of the version before the solver's two options: they start at their defaults, and the
// next save adds them at the end of what was there.
TEST_F(SettingFieldsTest, ARecordFromBeforeTheSolverOptionsGainsThemAtTheEnd) {
  StartWith(Fixture("SettingBeforeSolverOptions.json"));
  EXPECT_TRUE(Settings().isWinnableMarkSet);
  EXPECT_FALSE(Settings().isSafeMovesHomeSet);
  EXPECT_FALSE(Settings().isWarnLosingMoveSet);
  EXPECT_FALSE(Settings().isSoundSet);

  PlayerPrefAPI::Set();
  std::string expected = Fixture(kEveryOptionChanged);
  expected.replace(expected.find("\"isWinnableMarkSet\":false"), 25, "\"isWinnableMarkSet\":true");
  expected.replace(expected.find("\"isSafeMovesHomeSet\":true"), 25, "\"isSafeMovesHomeSet\":false");
  expected.replace(expected.find("\"isDailyRemindersSet\":true"), 26, "\"isDailyRemindersSet\":false");
  expected.replace(expected.find("\"isRemindersAsked\":true"), 23, "\"isRemindersAsked\":false");
  expected.replace(expected.find("\"isWarnLosingMoveSet\":true"), 26, "\"isWarnLosingMoveSet\":false");
  expected.replace(expected.find("\"motionSpeed\":3"), 15, "\"motionSpeed\":2");
  expected.replace(expected.find("\"isSpokenFeedbackSet\":true"), 26, "\"isSpokenFeedbackSet\":false");
  EXPECT_EQ(store.GetString(PrefKeys::Setting), expected);
}

// A record of the version before the reminders' switch: its player has not been asked, so no
// reminder is set for them; the next save adds both fields at the end, switched off.
TEST_F(SettingFieldsTest, ARecordFromBeforeTheRemindersSwitchLeavesThemOffAndUnasked) {
  const std::string stored = Fixture("SettingBeforeReminderOptions.json");
  StartWith(stored);
  EXPECT_FALSE(Settings().isDailyRemindersSet);
  EXPECT_FALSE(Settings().isRemindersAsked);
  EXPECT_TRUE(Settings().isSafeMovesHomeSet) << "the rest of the record is read as it stands";

  PlayerPrefAPI::Set();
  std::string expected = stored;
  expected.replace(expected.size() - 2, 2,
                   R"(,"isDailyRemindersSet":false,"isRemindersAsked":false,"isWarnLosingMoveSet":false,"motionSpeed":2,)"
                   R"("isSpokenFeedbackSet":false}})");
  EXPECT_EQ(store.GetString(PrefKeys::Setting), expected);
}

TEST_F(SettingFieldsTest, AFieldMissingFromTheRecordTakesItsDefault) {
  for (const StoredField& field : StoredFields()) {
    SCOPED_TRACE(field.stored);
    Json record = Json::parse(Fixture(kEveryOptionChanged));
    record["settings"].erase(field.stored);
    StartWith(record.dump());
    for (const StoredField& other : StoredFields()) {
      const Json expected = &other == &field ? other.initial : record["settings"][other.stored];
      EXPECT_EQ(other.read(Settings()), expected) << other.setting;
    }
  }
}

TEST_F(SettingFieldsTest, AnUnknownFieldIsPassedOverAndTheRestLoads) {
  const std::string stored = Fixture(kEveryOptionChanged);
  StartWith(stored);
  const PrefMainData expected = PlayerPrefAPI::BuildRecord();

  Json withUnknown = Json::parse(stored);
  withUnknown["settings"]["isFutureOptionSet"] = true;
  withUnknown["settings"]["futureLevels"] = Json::array({1, 2});
  StartWith(withUnknown.dump());

  EXPECT_EQ(PlayerPrefAPI::BuildRecord(), expected);
  EXPECT_FALSE(store.HasKey("Setting.corrupt"));
  // Only the fields this version knows are written back.
  PlayerPrefAPI::Set();
  EXPECT_EQ(store.GetString(PrefKeys::Setting), stored);
}

// One field of the wrong type makes the whole record unreadable: nothing of it is applied, and it
// is kept aside before the next save replaces it.
TEST_F(SettingFieldsTest, AFieldOfTheWrongTypeLeavesTheModelAsItWasAndKeepsTheRecordAside) {
  const Json today = Json::parse(Fixture(kEveryOptionChanged));
  for (const auto& [name, value] : today["settings"].items()) {
    SCOPED_TRACE(name);
    Json broken = today;
    broken["settings"][name] = value.is_string() ? Json(1) : value.is_boolean() ? Json(1) : Json("1");
    store.DeleteAll();
    Restart();
    PlayerPrefAPI::Get();
    Settings().isSoundSet = false;
    Settings().cardSlot = 2;
    const PrefMainData before = PlayerPrefAPI::BuildRecord();
    store.SetString(PrefKeys::Setting, broken.dump());

    platform::LogCapture log;
    PlayerPrefAPI::Get();

    EXPECT_EQ(PlayerPrefAPI::BuildRecord(), before);
    EXPECT_EQ(store.GetString("Setting.corrupt"), broken.dump());
    EXPECT_TRUE(log.Contains("Setting.corrupt", platform::LogLevel::Error));
  }
}

}  // namespace
}  // namespace storage
