#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "storage/RecordPref.h"

namespace storage {
namespace {

RecordPref EveryFieldSet() {
  RecordPref r;
  r.isSoundSet = true;
  r.isAutoCompleteSet = false;
  r.isComulativeVegasSet = true;
  r.isOneCardSet = true;
  r.isAutoTapMoveSet = false;
  r.isAutoHintSet = true;
  r.isHandSet = true;
  r.isScoreSet = true;
  r.isMoveTimeSet = false;
  r.isEffectSet = true;
  r.isCongratsScreenSet = false;
  r.isHighLightFreeCards = true;
  r.visualPlayBackgroundSet = 3;
  r.isCalendarGame = true;
  r.isStatusBar = false;
  r.visualCardBacksSet = 4;
  r.visualCardFacesSet = 1;
  r.orientationType = 2;
  r.data1 = "deck \"one\"\r\n";
  r.data2 = "solution \\ two";
  r.scoreComulativeVegasOne = -52;
  r.scoreComulativeVegasThree = 2147483647;
  r.cardSlot = 2;
  r.danceCurrentCounter = 30;
  r.moves = "m";
  r.topScore = "t";
  r.gamesPlayed = "p";
  r.gamesWon = "w";
  r.winRate = "r";
  r.shortestTime = "s";
  r.currentWinningStreak = "cw";
  r.currentLosingStreak = "cl";
  r.maxWinningStreak = "mw";
  r.isWinnableMarkSet = false;
  r.isSafeMovesHomeSet = true;
  return r;
}

TEST(SettingRecord, RoundTripsEveryField) {
  const PrefMainData written{EveryFieldSet()};
  const auto read = ReadSettingJson(WriteSettingJson(written));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, written);
}

TEST(SettingRecord, WritesEveryFieldInRecordOrder) {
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
