/*
 * Checks the layer between the settings model and the preference store: the settings record as one
 * JSON text, the separate keys for a game's progress, and the default card back. Get loads the
 * record into the model, or on an empty store writes the defaults and queues the choice of a card
 * back for the end of loading; Set writes the model back. The tests plant text in the store or
 * values in the model, and Restart drops the model while keeping the store, which shows what was
 * really saved. Keys and record text are often spelled out here, because players' stored data
 * depends on them.
 */
#include "storage/PlayerPrefAPI.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "platform/Log.h"
#include "storage/PlayerPrefsHandler.h"
#include "storage/PrefKeys.h"
#include "StorageFixture.h"

namespace storage {
namespace {

// Compared as a whole string, so the order of the fields counts as much as their values. The
// orientation 1 is the phone's; a tablet's first record has 0 there.
constexpr const char* kDefaultsRecord =
    R"({"settings":{"isSoundSet":true,"isAutoCompleteSet":true,"isComulativeVegasSet":false,)"
    R"("isOneCardSet":false,"isAutoTapMoveSet":true,"isAutoHintSet":true,"isHandSet":false,)"
    R"("isScoreSet":false,"isMoveTimeSet":true,"isEffectSet":true,"isCongratsScreenSet":true,)"
    R"("isHighLightFreeCards":true,"visualPlayBackgroundSet":0,"isCalendarGame":false,"isStatusBar":true,)"
    R"("visualCardBacksSet":0,"visualCardFacesSet":2,"orientationType":1,"data1":"","data2":"",)"
    R"("scoreComulativeVegasOne":0,"scoreComulativeVegasThree":0,"cardSlot":4,"danceCurrentCounter":0,)"
    R"("moves":"","topScore":"","gamesPlayed":"","gamesWon":"","winRate":"","shortestTime":"",)"
    R"("currentWinningStreak":"","currentLosingStreak":"","maxWinningStreak":"",)"
    R"("isWinnableMarkSet":true,"isSafeMovesHomeSet":false,"isDailyRemindersSet":false,"isRemindersAsked":false,)"
    R"("isWarnLosingMoveSet":false,"motionSpeed":2,"isSpokenFeedbackSet":false}})";

using PlayerPrefAPITest = StorageFixture;

TEST_F(PlayerPrefAPITest, FirstStartOnAPhoneWritesTheDefaultRecord) {
  // The fixture's device is a tablet, so the phone rules must be chosen before Get applies the
  // defaults; otherwise the orientation would be Auto.
  GameSettings::SetIpad(false);
  PlayerPrefAPI::Get();
  EXPECT_EQ(store.GetString(PrefKeys::Setting), kDefaultsRecord);

  const auto& s = Settings();
  EXPECT_EQ(s.orientationType, OrientationType::Portrait);
  EXPECT_EQ(s.cardSlot, 4);
  EXPECT_EQ(s.visualCardFace, 2);
  EXPECT_EQ(s.visualPlayBackgroundSet, 0);
  EXPECT_FALSE(s.isComulativeVegasSet);
  EXPECT_FALSE(s.isOneCardSet);
  EXPECT_FALSE(s.isHandSet);
  for (bool on : {s.isSoundSet, s.isAutoCompleteSet, s.isAutoTapMoveSet, s.isAutoHintSet, s.isStatusBar,
                  s.isMoveTimeSet, s.isEffectSet, s.isCongratsScreenSet, s.isHighLightFreeCards}) {
    EXPECT_TRUE(on);
  }
}

TEST_F(PlayerPrefAPITest, DefaultsOverwriteOptionsButKeepBackAndCalendarState) {
  auto& s = Settings();
  s.isSoundSet = false;
  s.isHandSet = true;
  s.cardSlot = 1;
  s.danceCurrentCounter = 7;
  s.scoreComulativeVegasOne = 99;
  s.orientationType = OrientationType::LandSpace;
  s.visualCardBacksSet = 3;
  s.isCalendarGame = true;
  s.calendarData = {"a", "b"};

  // Options return to their defaults, while the card back and the calendar state, which are not
  // options to reset, keep the values given above.
  PlayerPrefAPI::ApplyDefaultGameSettings();

  EXPECT_TRUE(s.isSoundSet);
  EXPECT_FALSE(s.isHandSet);
  EXPECT_EQ(s.cardSlot, 4);
  EXPECT_EQ(s.danceCurrentCounter, 0);
  EXPECT_EQ(s.scoreComulativeVegasOne, 0);
  // The fixture's device is a tablet, whose default follows the device.
  EXPECT_EQ(s.orientationType, OrientationType::Auto);
  EXPECT_EQ(s.visualCardBacksSet, 3);
  EXPECT_TRUE(s.isCalendarGame);
  EXPECT_EQ(s.calendarData[1], "b");
  // The store was empty and nothing here calls Set, so the record can only come from
  // ApplyDefaultGameSettings itself.
  EXPECT_TRUE(store.HasKey(PrefKeys::Setting));
}

TEST_F(PlayerPrefAPITest, StoredOptionsComeBackAfterARestart) {
  // This first Get writes the defaults and queues the card back step. The restart below has to
  // clear that step too, or the count of pending steps at the end would not be 0.
  PlayerPrefAPI::Get();
  auto& s = Settings();
  s.isSoundSet = false;
  s.isAutoCompleteSet = false;
  s.isComulativeVegasSet = true;
  s.isOneCardSet = true;
  s.isAutoTapMoveSet = false;
  s.isAutoHintSet = false;
  s.isHandSet = true;
  s.isStatusBar = false;
  s.isMoveTimeSet = false;
  s.isEffectSet = false;
  s.isCongratsScreenSet = false;
  s.isHighLightFreeCards = false;
  s.visualPlayBackgroundSet = 3;
  s.visualCardBacksSet = 4;
  s.visualCardFace = 1;
  s.scoreComulativeVegasOne = -13;
  s.scoreComulativeVegasThree = 208;
  s.danceCurrentCounter = 12;
  s.cardSlot = 2;
  s.isCalendarGame = true;
  s.calendarData = {"first", "second"};
  PlayerPrefAPI::Set();
  // Taken from the model before the restart. The model is then built anew, so an equal record
  // afterwards must have come through the store.
  const PrefMainData before = PlayerPrefAPI::BuildRecord();

  Restart();
  PlayerPrefAPI::Get();

  EXPECT_EQ(PlayerPrefAPI::BuildRecord(), before);
  EXPECT_EQ(Settings().calendarData[0], "first");
  EXPECT_EQ(AfterLoadingSteps::Pending(), 0u) << "a stored record needs no default card back";
}

TEST_F(PlayerPrefAPITest, AFirstStartOnATabletFollowsTheDevice) {
  PlayerPrefAPI::Get();
  EXPECT_EQ(Settings().orientationType, OrientationType::Auto);
  EXPECT_EQ(ReadSettingJson(store.GetString(PrefKeys::Setting))->settings.orientationType, 0);
}

TEST_F(PlayerPrefAPITest, ATabletKeepsAKnownStoredOrientation) {
  struct Case {
    int stored;
    OrientationType expected;
  };
  // An unknown value leaves the model's own.
  for (const Case& c : {Case{0, OrientationType::Auto}, Case{1, OrientationType::Portrait},
                        Case{2, OrientationType::LandSpace}, Case{7, OrientationType::Portrait}}) {
    RecordPref r;
    r.orientationType = c.stored;
    store.SetString(PrefKeys::Setting, WriteSettingJson(PrefMainData{r}));
    // Without a new model for each case, the unknown 7 would find LandSpace left by the case
    // before it, not the Portrait a model starts with.
    Restart();
    PlayerPrefAPI::Get();
    EXPECT_EQ(Settings().orientationType, c.expected) << c.stored;
  }
}

TEST_F(PlayerPrefAPITest, OnAPhoneAStoredOrientationLoadsAsPortrait) {
  for (int stored : {0, 2, 7}) {
    RecordPref r;
    r.orientationType = stored;
    store.SetString(PrefKeys::Setting, WriteSettingJson(PrefMainData{r}));
    Restart();
    // Each start of the phone build chooses the phone rules again.
    GameSettings::SetIpad(false);
    // A new model is already Portrait, so it is moved away first: only the load itself can bring
    // Portrait back.
    Settings().orientationType = OrientationType::LandSpace;
    PlayerPrefAPI::Get();
    EXPECT_EQ(Settings().orientationType, OrientationType::Portrait) << stored;
  }
}

TEST_F(PlayerPrefAPITest, AnUnreadableRecordLeavesTheModelAndTheStoreAlone) {
  // The text breaks off inside the word true, so it cannot be parsed. The sound and card slot
  // values below differ from the defaults, so applying either the defaults or part of the record
  // would show.
  store.SetString(PrefKeys::Setting, "{\"settings\":{\"isSoundSet\":tru");
  auto& s = Settings();
  s.isSoundSet = false;
  s.cardSlot = 3;
  platform::LogCapture log;

  PlayerPrefAPI::Get();

  EXPECT_FALSE(s.isSoundSet);
  EXPECT_EQ(s.cardSlot, 3);
  EXPECT_EQ(store.GetString(PrefKeys::Setting), "{\"settings\":{\"isSoundSet\":tru");
  // An unreadable record is not a first start: no default card back is chosen for it.
  EXPECT_EQ(AfterLoadingSteps::Pending(), 0u);
  EXPECT_TRUE(log.Contains("Setting"));
  // The next save replaces it with the settings in play, so a copy is kept.
  EXPECT_EQ(store.GetString("Setting.corrupt"), "{\"settings\":{\"isSoundSet\":tru");
  EXPECT_TRUE(log.Contains("Setting.corrupt", platform::LogLevel::Error));
}

TEST_F(PlayerPrefAPITest, ChoicesOutOfRangeFallBackToTheDefaults) {
  // One value above each range, one below, and the largest int, which would overflow if a check
  // added to it.
  for (const int bad : {999, -1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(bad);
    std::string record = kDefaultsRecord;
    for (const char* field : {"\"visualCardFacesSet\":2", "\"visualCardBacksSet\":0", "\"visualPlayBackgroundSet\":0",
                              "\"cardSlot\":4", "\"motionSpeed\":2"}) {
      // Keeps the field's name up to and including the colon: "cardSlot":4 gives "cardSlot": and
      // then becomes "cardSlot":999. The fragments must match kDefaultsRecord exactly, or find
      // returns npos and replace throws.
      const std::string name = std::string(field).substr(0, std::string(field).find(':') + 1);
      record.replace(record.find(field), std::string(field).size(), name + std::to_string(bad));
    }
    store.SetString(PrefKeys::Setting, record);
    platform::LogCapture log;
    PlayerPrefAPI::Get();
    const auto& s = Settings();
    EXPECT_EQ(s.visualCardFace, 2);
    EXPECT_EQ(s.visualCardBacksSet, 0);
    EXPECT_EQ(s.visualPlayBackgroundSet, 0);
    EXPECT_EQ(s.cardSlot, 4);
    EXPECT_EQ(s.motionSpeed, 2);
    EXPECT_TRUE(log.Contains("visualCardFacesSet", platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("motionSpeed", platform::LogLevel::Warning));
  }
}

TEST_F(PlayerPrefAPITest, SetFlushesTheStore) {
  // Values still go into the memory store; only Flush is replaced, to count the calls.
  struct CountingStore : platform::MemoryPrefStore {
    void Flush() override { ++flushes; }
    int flushes = 0;
  } counting;
  PlayerPrefAPI::UseStore(&counting);
  // Changed settings are flushed at once by Set, whereas the two progress saves below must leave
  // the count at 1.
  PlayerPrefAPI::Set();
  EXPECT_EQ(counting.flushes, 1);
  PlayerPrefAPI::SaveMove(3);
  PlayerPrefAPI::SaveDataResume("x");
  EXPECT_EQ(counting.flushes, 1) << "game-progress keys wait for the engine's flush";
}

// One int key with its pair of functions. The key is written out as text, so renaming it in the
// code fails here instead of silently losing what players have stored.
struct IntKeyCase {
  const char* key;
  int absent;
  void (*save)(int);
  int (*load)();
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IntKeyCase. Failures then name the key instead of dumping the struct's bytes.
void PrintTo(const IntKeyCase& c, std::ostream* os) { *os << c.key; }

class IntKeyTest : public StorageFixture, public ::testing::WithParamInterface<IntKeyCase> {};

TEST_P(IntKeyTest, ReadsItsDefaultWhenAbsentAndWhatWasSavedUnderItsKey) {
  const auto& c = GetParam();
  EXPECT_EQ(c.load(), c.absent);
  c.save(1234);
  // The fallback -999 is neither a default nor the saved number, so a value saved under another
  // key cannot pass.
  EXPECT_EQ(store.GetInt(c.key, -999), 1234);
  EXPECT_EQ(c.load(), 1234);
}

// Seeds and the unlocked level use -1 for "none", as 0 could be a real value; the counters and the
// restart mark simply begin at 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, IntKeyTest,
    ::testing::Values(
        IntKeyCase{"GameSeed", -1, &PlayerPrefAPI::SaveGameSeed, &PlayerPrefAPI::GetGameSeed},
        IntKeyCase{"UnlockedLevel", -1, &PlayerPrefAPI::SaveUnlockedLevel, &PlayerPrefAPI::GetUnlockedLevel},
        IntKeyCase{"DailyChallengeSeed", -1, &PlayerPrefAPI::SaveDailyChallengeShuffleSeed,
                   &PlayerPrefAPI::GetDailyChallengeShuffleSeed},
        IntKeyCase{"DailyChallengeDeckSeed", -1, &PlayerPrefAPI::SaveDailyChallengeDeckSeed,
                   &PlayerPrefAPI::GetDailyChallengeDeckSeed},
        IntKeyCase{"GameRestarted", 0, &PlayerPrefAPI::SaveCurrentGameRestarted, &PlayerPrefAPI::GetGameRestarted},
        IntKeyCase{"Move", 0, &PlayerPrefAPI::SaveMove, &PlayerPrefAPI::LoadMove},
        IntKeyCase{"Time", 0, &PlayerPrefAPI::SaveTimer, &PlayerPrefAPI::LoadTime},
        IntKeyCase{"ScorePenalty", 0, &PlayerPrefAPI::SaveScorePenalty, &PlayerPrefAPI::LoadScorePenalty}));

// The penalty is only ever points lost: one below 0 in the store would raise the score, so it reads
// as none, with a line saying so.
TEST_F(PlayerPrefAPITest, AStoredScorePenaltyBelowZeroIsNone) {
  // The smallest int has no positive counterpart, so flipping the sign would not do as a repair.
  for (const int stored : {-1, std::numeric_limits<int>::min()}) {
    platform::LogCapture log;
    store.SetInt("ScorePenalty", stored);
    EXPECT_EQ(PlayerPrefAPI::LoadScorePenalty(), 0) << stored;
    EXPECT_TRUE(log.Contains("score penalty", platform::LogLevel::Warning));
  }
}

// A fresh game asks nothing of the last one's score.
TEST_F(PlayerPrefAPITest, AFreshGameHasNoScorePenalty) {
  PlayerPrefAPI::SaveScorePenalty(12);
  PlayerPrefAPI::SaveFreshGame(617);
  EXPECT_EQ(PlayerPrefAPI::LoadScorePenalty(), 0);
  // The penalty is set again so that the call without a seed has to clear it by itself.
  PlayerPrefAPI::SaveScorePenalty(12);
  PlayerPrefAPI::SaveFreshGame(std::nullopt);
  EXPECT_EQ(PlayerPrefAPI::LoadScorePenalty(), 0);
}

// The classic and the daily game share the counter keys: a deal keeps them only when they name
// it, or name no game (a store from before the mark).
TEST_F(PlayerPrefAPITest, ADealClaimsOnlyCountersOfItsOwnGame) {
  struct Case {
    const char* stored;  // nullptr: no mark
    const char* claimed;
    bool kept;
  };
  // The third case has the same number on both sides: the whole mark is compared, so classic 617
  // and daily 617 are different games.
  const Case cases[] = {
      {"classic 617", "classic 617", true},
      {"daily 11982", "classic 617", false},
      {"classic 617", "daily 617", false},
      {nullptr, "daily 11982", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "no mark") + " claimed by " + c.claimed);
    // Removes the mark left by the case before, without which the "no mark" case would not be one.
    store.DeleteAll();
    if (c.stored) store.SetString(PrefKeys::CountersGame, c.stored);
    PlayerPrefAPI::SaveMove(5);
    PlayerPrefAPI::SaveTimer(46);
    PlayerPrefAPI::SaveScorePenalty(8);
    PlayerPrefAPI::SaveGameCounted(true);
    PlayerPrefAPI::ClaimCounters(c.claimed);
    EXPECT_EQ(PlayerPrefAPI::LoadMove(), c.kept ? 5 : 0);
    EXPECT_EQ(PlayerPrefAPI::LoadTime(), c.kept ? 46 : 0);
    EXPECT_EQ(PlayerPrefAPI::LoadScorePenalty(), c.kept ? 8 : 0);
    EXPECT_EQ(PlayerPrefAPI::IsGameCounted(), c.kept);
    // The claimer's mark is in place whether the counters were kept or cleared, so its next claim
    // keeps them.
    EXPECT_EQ(PlayerPrefAPI::CountersGame(), c.claimed);
  }
}

TEST_F(PlayerPrefAPITest, SavedTablesLiveUnderTheirOwnKeys) {
  EXPECT_EQ(PlayerPrefAPI::LoadDataResume(), "");
  EXPECT_EQ(PlayerPrefAPI::GetDailyChallengeSavedGame(), "");
  // Both tables are saved before either is read back, so a key shared by the classic and the daily
  // game would show.
  PlayerPrefAPI::SaveDataResume("12+105+101*");
  PlayerPrefAPI::SaveDailyChallengeGame("7+106+200*");
  EXPECT_EQ(store.GetString("ContinueGame"), "12+105+101*");
  EXPECT_EQ(store.GetString("DailyChallengeGame"), "7+106+200*");
  EXPECT_EQ(PlayerPrefAPI::LoadDataResume(), "12+105+101*");
  EXPECT_EQ(PlayerPrefAPI::GetDailyChallengeSavedGame(), "7+106+200*");
}

TEST_F(PlayerPrefAPITest, CustomValuesDefaultToMinusOne) {
  auto& handler = PlayerPrefsHandler::Instance();
  // The name passed in is the store key itself, with nothing put before it.
  EXPECT_EQ(handler.GetCustomSavedPlayerPrefValue("ComeBack1"), -1);
  handler.SetCustomSavedPlayerPrefValue("ComeBack1", 42);
  EXPECT_EQ(store.GetInt("ComeBack1"), 42);
  EXPECT_EQ(handler.GetCustomSavedPlayerPrefValue("ComeBack1"), 42);
}

// The default card back is chosen once loading has finished, from the "defaultCardBack" experiment.
class DefaultCardBackTest : public StorageFixture {
 protected:
  // Plays a first start through to the end of loading and returns the back shown. It needs an
  // empty store, and an experiment has to be installed before the call.
  int FirstStartBack() {
    PlayerPrefAPI::Get();
    EXPECT_EQ(AfterLoadingSteps::Pending(), 1u);
    AfterLoadingSteps::RunAll();
    return Settings().visualCardBacksSet;
  }
  // Looks the back up by name, so the tests hold when the list is reordered. Without such a back
  // it gives the list's size, which is no valid index.
  int CoverVekoIndex() {
    const auto& backs = ImageSettings::instance().cardbackHiResolurion;
    return static_cast<int>(std::find(backs.begin(), backs.end(), "Cover_Veko") - backs.begin());
  }
};

TEST_F(DefaultCardBackTest, WithoutTheExperimentTheBackNamedCoverVekoIsShown) {
  // The default record already has back 0, so with Cover_Veko at 0 the test would pass even if no
  // choice were made.
  ASSERT_NE(CoverVekoIndex(), 0) << "the package should not hide the choice behind index 0";
  EXPECT_EQ(FirstStartBack(), CoverVekoIndex());
}

TEST_F(DefaultCardBackTest, ExperimentZeroShowsBackZero) {
  // Zero is a real choice here and must not be taken for "no experiment", which would show
  // Cover_Veko.
  FixedExperiment zero(0);
  ExperimentValues::Install(&zero);
  EXPECT_EQ(FirstStartBack(), 0);
}

TEST_F(DefaultCardBackTest, TheChoiceIsKeptByTheNextSetOnly) {
  // The comma operator runs Get first and then reads the record it wrote. Running the step changes
  // the model alone; the stored back follows with the next Set.
  const std::string before = (PlayerPrefAPI::Get(), store.GetString(PrefKeys::Setting));
  AfterLoadingSteps::RunAll();
  EXPECT_EQ(store.GetString(PrefKeys::Setting), before);
  PlayerPrefAPI::Set();
  EXPECT_EQ(ReadSettingJson(store.GetString(PrefKeys::Setting))->settings.visualCardBacksSet, CoverVekoIndex());
}

TEST_F(DefaultCardBackTest, IsRegisteredOncePerProcess) {
  PlayerPrefAPI::Get();
  // Emptying the store makes the second Get a first start again, but within the same process the
  // step must not be queued twice.
  store.DeleteAll();
  PlayerPrefAPI::Get();
  EXPECT_EQ(AfterLoadingSteps::Pending(), 1u);
}

TEST(DefaultCardBackIndex, FallsBackToZeroWithoutACoverVeko) {
  // Cover_Veko is listed twice to show that the first one, index 1, wins. Both -1 and 5 lead to
  // it, 0 selects back 0, and a list without the name, even an empty one, gives 0.
  const std::vector<std::string> backs = {"Cover_Ruby", "Cover_Veko", "Cover_Veko"};
  EXPECT_EQ(DefaultCardBackIndex(-1, backs), 1);
  EXPECT_EQ(DefaultCardBackIndex(5, backs), 1);
  EXPECT_EQ(DefaultCardBackIndex(0, backs), 0);
  EXPECT_EQ(DefaultCardBackIndex(-1, {"Cover_Ruby", "Cover_Blue"}), 0);
  EXPECT_EQ(DefaultCardBackIndex(-1, {}), 0);
}

}  // namespace
}  // namespace storage
