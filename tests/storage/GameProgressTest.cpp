/*
 * Checks how a start of the game settles the player's name, the calendar's first month, the run
 * flags and the settings record. The tests work on the fixture's memory store and settings model:
 * they plant values, run InitAll or a single Init step for a fixed device id and date, and look at
 * the result. Name and month live both under a store key and in the model, so the two have to
 * agree.
 */
#include "storage/GameProgress.h"

#include <gtest/gtest.h>

#include "storage/PrefKeys.h"
#include "StorageFixture.h"

namespace storage {
namespace {

class GameProgressTest : public StorageFixture {
 protected:
  // The lambda holds its own copy of the date, so results never depend on the day the tests run.
  GameProgress Progress(std::string deviceId, LocalDate today = {2024, 6, 15}) {
    return GameProgress(std::move(deviceId), [today] { return today; });
  }
};

TEST_F(GameProgressTest, FirstStartCreatesRecordNameAndCalendarMonth) {
  Progress("a1b2c3d4e5f6a7b8", {2024, 6, 15}).InitAll();

  EXPECT_TRUE(store.HasKey(PrefKeys::Setting));
  EXPECT_EQ(store.GetString(PrefKeys::Name), "IDa1b2c3d4e5");
  // The month is one before the given date's, without a leading zero, and the day stays: 15 June
  // 2024 becomes 2024:5:15.
  EXPECT_EQ(store.GetString(PrefKeys::StartCallendarDate), "2024:5:15");
  const auto& s = Settings();
  EXPECT_EQ(s.deviceUniqueIdentifier, "a1b2c3d4e5f6a7b8");
  EXPECT_EQ(s.playerName, "IDa1b2c3d4e5");
  EXPECT_EQ(s.startYear, 2024);
  EXPECT_EQ(s.startMonth, 5);
  EXPECT_EQ(s.startDay, 15);
}

TEST_F(GameProgressTest, JanuaryStartsTheCalendarInDecemberOfTheYearBefore) {
  // Month 1 less one would be 0, so the year has to go back as well.
  Progress("x", {2024, 1, 31}).InitCalendarPref();
  EXPECT_EQ(store.GetString(PrefKeys::StartCallendarDate), "2023:12:31");
  EXPECT_EQ(Settings().startYear, 2023);
  EXPECT_EQ(Settings().startMonth, 12);
  EXPECT_EQ(Settings().startDay, 31);
}

TEST_F(GameProgressTest, TheDefaultNameTakesUpToTenLettersAndDigitsOfTheDeviceId) {
  // The limit counts characters kept, not places in the id: the UUID below gives 3f2a1b4c, loses
  // its dash and goes on to 9d.
  EXPECT_EQ(GameProgress::DefaultPlayerName("abc"), "IDabc");
  EXPECT_EQ(GameProgress::DefaultPlayerName(""), "ID");
  EXPECT_EQ(GameProgress::DefaultPlayerName("0123456789"), "ID0123456789");
  // A UUID's dashes are left out: the nickname editor refuses them.
  EXPECT_EQ(GameProgress::DefaultPlayerName("3f2a1b4c-9d8e-4f7a-8b6c-5d4e3f2a1b0c"), "ID3f2a1b4c9d");
}

// A default made by an earlier version, dash and all, is one the player could not save back: it
// becomes today's default. A name of the player's own, dashes or not, stays.
TEST_F(GameProgressTest, AnOldDefaultNameWithADashIsMadeAnew) {
  const std::string device = "3f2a1b4c-9d8e-4f7a-8b6c-5d4e3f2a1b0c";
  // The first name is ID plus the device id's first ten characters, dash counted. ACE-7 has a dash
  // but does not come from the id.
  const struct {
    std::string stored;
    std::string expected;
  } cases[] = {{"ID3f2a1b4c-9", "ID3f2a1b4c9d"}, {"ACE-7", "ACE-7"}, {"ID3f2a1b4c9d", "ID3f2a1b4c9d"}};
  for (const auto& c : cases) {
    store.SetString(PrefKeys::Name, c.stored);
    Progress(device).InitNamePref();
    EXPECT_EQ(store.GetString(PrefKeys::Name), c.expected) << c.stored;
    EXPECT_EQ(Settings().playerName, c.expected) << c.stored;
  }
}

TEST_F(GameProgressTest, StoredNameAndCalendarMonthAreKept) {
  store.SetString(PrefKeys::Name, "Ace Player");
  store.SetString(PrefKeys::StartCallendarDate, "2021:3:9");
  Progress("device", {2024, 6, 15}).InitAll();
  EXPECT_EQ(store.GetString(PrefKeys::Name), "Ace Player");
  EXPECT_EQ(Settings().playerName, "Ace Player");
  // The step back by a month belongs to making a date, not to reading one: March stays 3.
  EXPECT_EQ(store.GetString(PrefKeys::StartCallendarDate), "2021:3:9");
  EXPECT_EQ(Settings().startMonth, 3);
  EXPECT_EQ(Settings().startDay, 9);
}

TEST_F(GameProgressTest, ADamagedCalendarMonthIsMadeAnew) {
  for (const char* damaged : {"2021:3", "", "2021:x:9"}) {
    store.SetString(PrefKeys::StartCallendarDate, damaged);
    Progress("device", {2024, 6, 15}).InitCalendarPref();
    EXPECT_EQ(store.GetString(PrefKeys::StartCallendarDate), "2024:5:15") << damaged;
    EXPECT_EQ(Settings().startMonth, 5);
  }
}

TEST_F(GameProgressTest, StartResetsTheRunFlags) {
  auto& s = Settings();
  s.isGameWon = true;
  s.calendarGameDay = 3;
  s.calendarGameMonth = 4;
  s.calendarGameYear = 2020;
  s.calendarTryEarnPoints = 1;
  s.isGameStarted = true;
  s.isMenu = true;
  s.isCriticalChanges = true;
  Progress("device").InitPlayerPref();
  EXPECT_FALSE(s.isGameWon);
  EXPECT_EQ(s.calendarGameDay, 0);
  EXPECT_EQ(s.calendarGameMonth, 0);
  EXPECT_EQ(s.calendarGameYear, 0);
  EXPECT_EQ(s.calendarTryEarnPoints, 0);
  EXPECT_FALSE(s.isGameStarted);
  EXPECT_FALSE(s.isMenu);
  EXPECT_FALSE(s.isCriticalChanges);
  EXPECT_EQ(s.customSeed, -1);
}

TEST_F(GameProgressTest, AnUnreadableRecordStillStartsTheGame) {
  store.SetString(PrefKeys::Setting, "garbage");
  Progress("device").InitAll();
  // InitAll must not save over a record it could not read, yet the player still gets a name.
  EXPECT_EQ(store.GetString(PrefKeys::Setting), "garbage");
  EXPECT_EQ(Settings().cardSlot, 4);
  EXPECT_EQ(Settings().playerName, "IDdevice");
}

}  // namespace
}  // namespace storage
