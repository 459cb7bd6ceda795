/*
 * Checks the shapes one PlayerStat record takes for its receivers: the full payload, the analytics
 * parameters, the engine dictionary and the text-only dictionary for second attribution. Two
 * builders feed these tests. Sample leaves some fields empty, to show which views keep an empty
 * text and which drop it, while EveryFieldDistinct gives the fields values of their own, so a view
 * that reads the wrong field is caught. The last two tests cover static rules, the mapping of
 * event names and the retry delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/analytics/PlayerStat.h"

namespace services::analytics {
namespace {

// Relies on ordered_json walking its members in insertion order. The default nlohmann::json sorts
// by name, which would make the order checks below meaningless.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// One record with some fields set and some left empty, seen three ways.
PlayerStat Sample() {
  // False skips the defaults, so a text not set below, such as ad_type, stays empty. The key lists
  // expected of the two dictionaries depend on exactly which texts are set here.
  PlayerStat stat(false);
  stat.counter = "game_completion";
  stat.type = "new";
  stat.type_2 = "0_1_2";
  stat.boss_info = "3";
  stat.game_mode = "winnable";
  stat.end_state = "95";
  stat.moves = 88;
  stat.score = 1200;
  stat.currentBalance = 1;
  stat.price = 0.5f;
  stat.ad_error = "617";
  stat.language = "English";
  return stat;
}

// Every field a value no other field has: a text its own name, a number its place in the list.
void Fill(std::string& field, const char* name, int) { field = name; }
void Fill(int& field, const char*, int place) { field = place; }
// The field's type picks the overload. A quarter is exact in a float, so price, ninth in the list,
// becomes 9 + 0.25 = 9.25 and still compares equal once widened to double.
void Fill(float& field, const char*, int place) { field = static_cast<float>(place) + 0.25f; }

PlayerStat EveryFieldDistinct() {
  PlayerStat stat(false);
  int place = 0;
// The semicolon belongs to the macro because the list expands it field after field. The place is
// raised before use, so the first field gets 1. A field added to the list is filled without a
// change here, provided a Fill overload takes its type.
#define FC_FILL_FIELD(type, name) Fill(stat.name, #name, ++place);
  FC_PLAYER_STAT_FIELDS(FC_FILL_FIELD)
#undef FC_FILL_FIELD
  return stat;
}

// Each view carries, under each name, the value of the field of that name.
TEST(PlayerStatViews, EveryViewTakesEachValueFromTheFieldOfItsName) {
  const PlayerStat stat = EveryFieldDistinct();
  const auto payload = stat.Payload();
  EXPECT_EQ(payload["kingdom"], "kingdom");
  EXPECT_EQ(payload["price"], 9.25);

  const auto params = stat.AnalyticsParameters("abcd", 77);
  EXPECT_EQ(params["highestLevel"], 77);
  EXPECT_EQ(params["currentlevel"], payload["currentLevel"]);
  // Some keys have no payload entry of the same name: the device id halves, highestLevel, which
  // comes from the argument, and currentlevel, spelled here with a small l. For the others, at()
  // throws on a key the payload lacks, which fails the test.
  for (const auto& [key, value] : params.items()) {
    if (key.rfind("vantio_", 0) == 0 || key == "highestLevel" || key == "currentlevel") continue;
    EXPECT_EQ(value, payload.at(key)) << key;
  }
  const auto engine = stat.EngineDictionary();
  for (const auto& [key, value] : engine.items()) EXPECT_EQ(value, payload.at(key)) << key;
  const auto second = stat.SecondAttributionDictionary();
  for (const auto& [key, value] : second.items()) {
    const auto& field = payload.at(key);
    // This view holds numbers as text, so the payload's number is dumped first: 9.25 becomes
    // "9.25". Strings are taken directly, since dump() would put quotes around them.
    EXPECT_EQ(value, field.is_string() ? field.get<std::string>() : field.dump()) << key;
  }
}

TEST(PlayerStatViews, DefaultsCarryTheFrameRateTheRemoteSummaryAndTheVersion) {
  PlayerStat::frameRateSource = [] { return 59.936f; };
  PlayerStat::remoteConfigSummary = [] { return "autoHint:1"; };
  const PlayerStat stat;
  // The constructor has already stored both results in the record, so the hooks can go before the
  // checks. They are static and would otherwise reach into later tests.
  PlayerStat::frameRateSource = {};
  PlayerStat::remoteConfigSummary = {};
  // Rounded to two decimals: 59.936 becomes 59.94.
  EXPECT_EQ(stat.ad_type, "59.94");
  EXPECT_EQ(stat.rconfig3, "autoHint:1");
  EXPECT_EQ(stat.app_version, FREECELL_VERSION);
  EXPECT_FALSE(stat.language.empty());
  const PlayerStat bare(false);
  EXPECT_EQ(bare.ad_type, "");
  EXPECT_EQ(bare.language, "");
}

TEST(PlayerStatViews, ThePayloadHasAllTwentyThreeFieldsInOrderWithEmptyTexts) {
  const auto payload = Sample().Payload();
  EXPECT_EQ(Keys(payload),
            (std::vector<std::string>{"counter", "type", "type_2", "game_mode", "game_mode_2", "end_state",
                                      "boss_info", "currentLevel", "price", "moves", "score", "currentBalance",
                                      "grantBalance", "ad_type", "ad_error", "ad_unit_id", "ad_action", "ad_ready",
                                      "language", "app_version", "levels_version", "kingdom", "rconfig3"}));
  EXPECT_EQ(payload["game_mode_2"], "");
  EXPECT_EQ(payload["moves"], 88);
}

TEST(PlayerStatViews, AnalyticsParametersAreTheTwentyFiveInOrderWithTypedNumbers) {
  const auto p = Sample().AnalyticsParameters("abcdefg", 0);
  EXPECT_EQ(Keys(p), (std::vector<std::string>{
                         "vantio_local_device_id_1", "vantio_local_device_id_2", "type", "type_2", "score",
                         "boss_info", "end_state", "ad_type", "ad_error", "ad_action", "ad_ready", "language",
                         "app_version", "currentlevel", "highestLevel", "grantBalance", "price", "counter",
                         "kingdom", "ad_unit_id", "currentBalance", "game_mode", "game_mode_2", "moves", "rconfig3"}));
  // The type is checked as well as the value, because a score sent as the text "1200" would be
  // another kind of parameter.
  EXPECT_TRUE(p["score"].is_number_integer());
  EXPECT_TRUE(p["price"].is_number_float());
  EXPECT_EQ(p["highestLevel"], 0);
  EXPECT_EQ(p["ad_action"], "");
}

TEST(PlayerStatViews, TheDeviceIdSplitsAtHalfItsLengthRoundedDown) {
  struct Case {
    std::string id, first, second;
  };
  // With seven characters 7 / 2 = 3, so the first part is "abc" and the longer rest is "defg". A
  // single character gives 1 / 2 = 0, which leaves the first part empty.
  for (const Case& c : {Case{"abcdefg", "abc", "defg"}, Case{"abcdef", "abc", "def"}, Case{"x", "", "x"},
                        Case{"", "", ""}}) {
    const auto p = PlayerStat(false).AnalyticsParameters(c.id, 0);
    EXPECT_EQ(p["vantio_local_device_id_1"], c.first) << c.id;
    EXPECT_EQ(p["vantio_local_device_id_2"], c.second) << c.id;
  }
}

TEST(PlayerStatViews, TheEngineDictionaryHasTheNumbersThenOnlyTheTextsThatAreSet) {
  const auto d = Sample().EngineDictionary();
  // currentLevel and grantBalance appear although Sample never sets them, since numbers are not
  // filtered. Unset texts such as game_mode_2 are dropped, and moves is absent although it is 88.
  EXPECT_EQ(Keys(d), (std::vector<std::string>{"currentLevel", "grantBalance", "price", "score", "type", "type_2",
                                               "boss_info", "end_state", "counter", "game_mode", "ad_error",
                                               "language"}));
  EXPECT_EQ(d["score"], 1200);
}

TEST(PlayerStatViews, TheSecondAttributionDictionaryIsAllTextWithoutTypeTwoOrBossInfo) {
  const auto d = Sample().SecondAttributionDictionary();
  // Sample sets both type_2 and boss_info, so they are missing here by rule and not because they
  // were empty.
  EXPECT_EQ(Keys(d), (std::vector<std::string>{"currentLevel", "grantBalance", "price", "score", "type", "end_state",
                                               "counter", "game_mode", "ad_error", "language"}));
  for (const auto& [key, value] : d.items()) EXPECT_TRUE(value.is_string()) << key;
  EXPECT_EQ(d["score"], "1200");
  EXPECT_EQ(d["price"], "0.5");
}

TEST(PlayerStatViews, EventNamesMapToTheServicesStandardEventsOnceThePlatformStarted) {
  // The last row has no mapping and passes through unchanged. Each name is also tried with the
  // platform not started, where it has to come back as it was given.
  const std::pair<const char*, const char*> table[] = {
      {"Achievement", "unlock_achievement"}, {"Add to Wishlist", "add_to_wishlist"},
      {"Level Complete", "level_end"},       {"Rating", "generate_lead"},
      {"Registration Complete", "sign_up"},  {"Tutorial Complete", "tutorial_complete"},
      {"View", "view_item"},                 {"Ad View", "view_item_list"},
      {"AdClick", "earn_virtual_currency"},  {"Something Else", "Something Else"}};
  for (const auto& [name, standard] : table) {
    EXPECT_EQ(PlayerStat::MappedEventName(name, true), standard) << name;
    EXPECT_EQ(PlayerStat::MappedEventName(name, false), name) << "before the platform started";
  }
}

TEST(PlayerStatViews, SecondAttributionRetriesDoubleFromOneSecondThenStayAtFiveMinutes) {
  // The delay is 2 to the power of the try, counted from 0, with a cap of 300: try 8 waits 256
  // seconds, and try 9 would wait 512 but is held at 300.
  const double expected[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(PlayerStat::SecondAttributionRetryDelay(i), expected[i]) << "try " << i;
}

}  // namespace
}  // namespace services::analytics
