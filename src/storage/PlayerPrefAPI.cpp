/*
 * Moves the settings and the state of the game in progress between memory and the preference
 * store. The settings travel as one JSON record: Set builds it from GameSettings, Get parses it
 * and applies it, and both directions expand the same field list. The game in progress lives in
 * separate keys with a small saver and reader for each, and keys that must agree with one another
 * are written inside Store().Atomically. Set is the one method here that calls Flush itself.
 */
#include "storage/PlayerPrefAPI.h"

#include "storage/MotionSpeed.h"

#include <algorithm>
#include <vector>

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/ProcessState.h"
#include "storage/AfterLoadingSteps.h"
#include "storage/ArtChoice.h"
#include "storage/AssetFiles.h"
#include "storage/ExperimentValues.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "storage/MotionSpeed.h"
#include "storage/PrefKeys.h"
#include "storage/SettingFields.h"

namespace storage {
namespace {

constexpr const char* kTag = "PlayerPref";
constexpr const char* kDefaultBackName = "Cover_Veko";

// Returned by reference so that UseStore can assign through it. Null means no store is installed.
platform::IPrefStore*& InstalledStore() {
  static platform::ProcessValue<platform::IPrefStore*> store{nullptr};
  return store.Get();
}

// Keeps a second Get that finds no record from registering the card back step twice in one
// process.
bool& CardBackStepRegistered() {
  static platform::ProcessValue<bool> registered{false};
  return registered.Get();
}

}  // namespace

void PlayerPrefAPI::UseStore(platform::IPrefStore* store) { InstalledStore() = store; }

platform::IPrefStore& PlayerPrefAPI::Store() {
  if (auto* store = InstalledStore()) return *store;
  static platform::MemoryPrefStore standIn;
  return standIn;
}

std::optional<PrefMainData> PlayerPrefAPI::ParseSetting(const std::string& text) {
  auto data = ReadSettingJson(text);
  if (!data) platform::Log::Warning(kTag, "the stored \"Setting\" record can't be read; the settings in play stay");
  return data;
}

// "Setting" is copied to "Setting.corrupt". The original key is left as it is, and a later
// unreadable text replaces an earlier copy.
void PlayerPrefAPI::KeepUnreadable(const std::string& key, const std::string& text) {
  const std::string copy = key + ".corrupt";
  Store().SetString(copy, text);
  platform::Log::Error(kTag, "the stored \"" + key + "\" can't be read; kept as \"" + copy + "\"");
}

// A readable record is applied, an unreadable one leaves GameSettings untouched, and only a
// missing one leads to the defaults.
void PlayerPrefAPI::Get() {
  auto& store = Store();
  if (store.HasKey(PrefKeys::Setting)) {
    const std::string text = store.GetString(PrefKeys::Setting);
    if (auto data = ParseSetting(text)) {
      ApplyRecord(*data);
    } else {
      // The next save replaces the record with the settings in play: keep what was there.
      KeepUnreadable(PrefKeys::Setting, text);
    }
    // Returning here matters for the unreadable record too: applying the defaults calls Set, which
    // would overwrite it at once.
    return;
  }
  ApplyDefaultGameSettings();
  if (!CardBackStepRegistered()) {
    CardBackStepRegistered() = true;
    AfterLoadingSteps::Register(&PlayerPrefAPI::ChooseDefaultCardBack);
  }
}

void PlayerPrefAPI::Set() {
  auto& store = Store();
  store.SetString(PrefKeys::Setting, WriteSettingJson(BuildRecord()));
  store.Flush();
}

namespace {

// The options and the state the record carries as they are, copied from the one field list. The
// orientation and the calendar data have rules of their own, beside the calls.
void CopyToRecord(const GameSettings& s, RecordPref& r) {
// OPTION rows pass four arguments and STATE rows three; the trailing ... takes the extra default,
// so one macro serves both kinds of row.
#define FC_TO_RECORD(type, setting, stored, ...) r.stored = s.setting;
  FC_SETTING_FIELDS(FC_TO_RECORD, FC_TO_RECORD, FC_SETTING_SKIP, FC_SETTING_SKIP)
#undef FC_TO_RECORD
}

void CopyFromRecord(const RecordPref& r, GameSettings& s) {
#define FC_FROM_RECORD(type, setting, stored, ...) s.setting = r.stored;
  FC_SETTING_FIELDS(FC_FROM_RECORD, FC_FROM_RECORD, FC_SETTING_SKIP, FC_SETTING_SKIP)
#undef FC_FROM_RECORD
}

// A first start resets the options only: the stored state stays as the model has it.
void ApplyOptionDefaults(GameSettings& s) {
#define FC_OPTION_DEFAULT(type, setting, stored, init) s.setting = init;
  FC_SETTING_FIELDS(FC_OPTION_DEFAULT, FC_SETTING_SKIP, FC_SETTING_SKIP, FC_SETTING_SKIP)
#undef FC_OPTION_DEFAULT
}

// The stored art choices, each within what the art has; a value of a record from another
// version, or a damaged one, never makes the cards or the table invisible.
void CheckArtChoices(GameSettings& s) {
  // A fresh object, so these are the built-in values of the members and not those of the shared
  // instance being checked.
  const GameSettings defaults{};
  try {
    for (const ArtKind kind : {ArtKind::CardFace, ArtKind::CardBack, ArtKind::Background}) ArtChoice::Chosen(kind);
  } catch (const AssetNotFound&) {
    // Without the art lists there is nothing to check against; the art reports its own absence.
  }
  if (s.cardSlot < 1 || s.cardSlot > 4) {
    platform::Log::Warning(kTag, "stored \"cardSlot\" " + std::to_string(s.cardSlot) + " is out of range; the default " +
                                     std::to_string(defaults.cardSlot) + " is used");
    s.cardSlot = defaults.cardSlot;
  }
  // An unknown number shows up as a mismatch: for 7 MotionSpeedOf gives Normal, which is 2, while
  // the cast keeps 7. A stored 2 matches and passes.
  if (MotionSpeedOf(s.motionSpeed) != static_cast<MotionSpeed>(s.motionSpeed)) {
    platform::Log::Warning(kTag, "stored \"motionSpeed\" " + std::to_string(s.motionSpeed) +
                                     " is unknown; the default " + std::to_string(defaults.motionSpeed) + " is used");
    s.motionSpeed = defaults.motionSpeed;
  }
}

}  // namespace

// The orientation is set apart because it isn't in the field list and depends on the device. Set
// then writes the record, so the next Get finds one and loads it instead of coming here again.
void PlayerPrefAPI::ApplyDefaultGameSettings() {
  auto& s = GameSettings::instance();
  ApplyOptionDefaults(s);
  s.orientationType = DefaultOrientation(GameSettings::IsIpad());
  Set();
}

PrefMainData PlayerPrefAPI::BuildRecord() {
  const auto& s = GameSettings::instance();
  PrefMainData data;
  RecordPref& r = data.settings;
  CopyToRecord(s, r);
  r.orientationType = static_cast<int>(s.orientationType);
  r.data1 = s.calendarData[0];
  r.data2 = s.calendarData[1];
  return data;
}

// The check comes last because it works on the values just copied. What it corrects changes
// GameSettings only; the stored record keeps the old value until the next Set.
void PlayerPrefAPI::ApplyRecord(const PrefMainData& data) {
  auto& s = GameSettings::instance();
  const RecordPref& r = data.settings;
  CopyFromRecord(r, s);
  s.orientationType = OrientationOnLoad(s.orientationType, r.orientationType, GameSettings::IsIpad());
  s.calendarData = {r.data1, r.data2};
  CheckArtChoices(s);
}

// With backs "A", "Cover_Veko", "B", a value of -1 gives 1 and a value of 0 gives 0. An empty
// list, or one without that name, also gives 0, so the result is usable as a default either way.
int DefaultCardBackIndex(int experimentValue, const std::vector<std::string>& backNames) {
  if (experimentValue == 0) return 0;
  const auto it = std::find(backNames.begin(), backNames.end(), kDefaultBackName);
  return it == backNames.end() ? 0 : static_cast<int>(it - backNames.begin());
}

void PlayerPrefAPI::ChooseDefaultCardBack() {
  // -1 is what comes back when the experiment has no value, and since it isn't 0 it selects the
  // named back.
  const int experiment = ExperimentValues::Get("defaultCardBack", -1);
  std::vector<std::string> backs;
  try {
    backs = ImageSettings::instance().cardbackHiResolurion;
  } catch (const AssetNotFound&) {
    platform::Log::Warning(kTag, "no card backs to choose the default from; back 0 used");
  }
  // Not written here: the next Set keeps the choice.
  GameSettings::instance().visualCardBacksSet = DefaultCardBackIndex(experiment, backs);
}

// The pasted position goes in the same group because its text alone marks a pasted game: left
// behind, LoadPastedGame would still return it beside the new deal.
void PlayerPrefAPI::SaveGameSeed(int seed) {
  // Every int is a deal number, the "new deal" value too: the mark tells them apart.
  Store().Atomically([seed] {
    Store().SetInt(PrefKeys::GameSeed, seed);
    Store().SetInt(PrefKeys::GameSeedIsDeal, 1);
    Store().DeleteKey(PrefKeys::PastedGame);
  });
}
void PlayerPrefAPI::AskForNewDeal() {
  Store().Atomically([] {
    Store().SetInt(PrefKeys::GameSeed, PrefKeys::GameSeedDefault);
    Store().SetInt(PrefKeys::GameSeedIsDeal, 0);
    Store().DeleteKey(PrefKeys::PastedGame);
  });
}
void PlayerPrefAPI::SavePastedGame(const std::string& position) {
  Store().Atomically([&position] {
    // A deal number of its own, so the deal in progress is not asked for anew; the text says which.
    SaveFreshGame(0);
    // This must follow SaveFreshGame, which reaches SaveGameSeed and deletes the PastedGame key;
    // written earlier, the position would be lost.
    Store().SetString(PrefKeys::PastedGame, position);
  });
}
std::string PlayerPrefAPI::LoadPastedGame() { return Store().GetString(PrefKeys::PastedGame, ""); }
// Both tests are needed. A deal whose number equals GameSeedDefault carries mark 1 and is not a
// request, while an empty store reads the default seed and mark 0 and so asks for a new deal.
bool PlayerPrefAPI::IsNewDealAsked() {
  return GetGameSeed() == PrefKeys::GameSeedDefault && Store().GetInt(PrefKeys::GameSeedIsDeal, 0) != 1;
}
int PlayerPrefAPI::GetGameSeed() { return Store().GetInt(PrefKeys::GameSeed, PrefKeys::GameSeedDefault); }
// The single-key savers from here on don't flush, and the number readers give the PrefKeys default
// for an absent key, so a caller can't tell an absent key from a stored default.
void PlayerPrefAPI::SaveUnlockedLevel(int level) { Store().SetInt(PrefKeys::UnlockedLevel, level); }
int PlayerPrefAPI::GetUnlockedLevel() {
  return Store().GetInt(PrefKeys::UnlockedLevel, PrefKeys::UnlockedLevelDefault);
}
void PlayerPrefAPI::SaveDailyChallengeShuffleSeed(int seed) { Store().SetInt(PrefKeys::DailyChallengeSeed, seed); }
int PlayerPrefAPI::GetDailyChallengeShuffleSeed() {
  return Store().GetInt(PrefKeys::DailyChallengeSeed, PrefKeys::DailyChallengeSeedDefault);
}
void PlayerPrefAPI::SaveDailyChallengeDeckSeed(int seed) { Store().SetInt(PrefKeys::DailyChallengeDeckSeed, seed); }
int PlayerPrefAPI::GetDailyChallengeDeckSeed() {
  return Store().GetInt(PrefKeys::DailyChallengeDeckSeed, PrefKeys::DailyChallengeDeckSeedDefault);
}
void PlayerPrefAPI::SaveCurrentGameRestarted(int restarted) { Store().SetInt(PrefKeys::GameRestarted, restarted); }
int PlayerPrefAPI::GetGameRestarted() {
  return Store().GetInt(PrefKeys::GameRestarted, PrefKeys::GameRestartedDefault);
}
// The daily game has a key of its own, apart from the ContinueGame key of SaveDataResume, so
// saving one leaves the other in place.
void PlayerPrefAPI::SaveDailyChallengeGame(const std::string& table) {
  Store().SetString(PrefKeys::DailyChallengeGame, table);
}
std::string PlayerPrefAPI::GetDailyChallengeSavedGame() { return Store().GetString(PrefKeys::DailyChallengeGame, ""); }
void PlayerPrefAPI::SaveDataResume(const std::string& table) { Store().SetString(PrefKeys::ContinueGame, table); }

void PlayerPrefAPI::SaveFreshGame(std::optional<int> deal) {
  // The calls inside open groups of their own, and SavePastedGame wraps this one in another, so a
  // store has to accept Atomically within Atomically, three deep.
  Store().Atomically([deal] {
    // This tests whether a number was given, not its value: deal 0 is a real deal and takes this
    // branch.
    if (deal) {
      SaveGameSeed(*deal);
    } else {
      AskForNewDeal();
    }
    SaveDataResume("");
    SaveMove(0);
    SaveTimer(0);
    SaveScorePenalty(0);
    SaveRedo("");
    SaveCoach("");
    // Not counted as played until its first action.
    SaveGameCounted(false);
  });
}
std::string PlayerPrefAPI::LoadDataResume() { return Store().GetString(PrefKeys::ContinueGame, ""); }
void PlayerPrefAPI::SaveMove(int moves) { Store().SetInt(PrefKeys::Move, moves); }
int PlayerPrefAPI::LoadMove() { return Store().GetInt(PrefKeys::Move, PrefKeys::MoveDefault); }
void PlayerPrefAPI::SaveTimer(int seconds) { Store().SetInt(PrefKeys::Time, seconds); }
int PlayerPrefAPI::LoadTime() { return Store().GetInt(PrefKeys::Time, PrefKeys::TimeDefault); }
void PlayerPrefAPI::SaveScorePenalty(int points) { Store().SetInt(PrefKeys::ScorePenalty, points); }
// A stored -50 is logged and read as the default; the key itself isn't corrected, so the warning
// returns at each read until a new penalty is saved.
int PlayerPrefAPI::LoadScorePenalty() {
  const int points = Store().GetInt(PrefKeys::ScorePenalty, PrefKeys::ScorePenaltyDefault);
  if (points >= 0) return points;
  // Only ever written as lost points; a negative one would be a gift.
  platform::Log::Warning(kTag, "stored score penalty " + std::to_string(points) + " is out of range; none taken");
  return PrefKeys::ScorePenaltyDefault;
}
void PlayerPrefAPI::SaveRedo(const std::string& text) { Store().SetString(PrefKeys::RedoMoves, text); }
std::string PlayerPrefAPI::LoadRedo() { return Store().GetString(PrefKeys::RedoMoves, ""); }
void PlayerPrefAPI::SaveCoach(const std::string& text) { Store().SetString(PrefKeys::CoachMemory, text); }
std::string PlayerPrefAPI::LoadCoach() { return Store().GetString(PrefKeys::CoachMemory, ""); }
void PlayerPrefAPI::SaveGameCounted(bool counted) { Store().SetInt(PrefKeys::GameCounted, counted ? 1 : 0); }
// Only 1 reads as counted; an absent key or another number reads as not counted.
bool PlayerPrefAPI::IsGameCounted() { return Store().GetInt(PrefKeys::GameCounted, 0) == 1; }

// With owner "classic 617", a claim by "classic 617" keeps the counters and a claim by another
// name clears them. The redo list and the coach text go with them, since they belong to the same
// game.
void PlayerPrefAPI::ClaimCounters(const std::string& game) {
  const std::string owner = CountersGame();
  Store().Atomically([&] {
    if (!owner.empty() && owner != game) {
      SaveMove(0);
      SaveTimer(0);
      SaveScorePenalty(0);
      SaveGameCounted(false);
      SaveRedo("");
      SaveCoach("");
    }
    // Written in the same group as the zeros, so the store doesn't pair the new owner's name with
    // the previous game's counters.
    Store().SetString(PrefKeys::CountersGame, game);
  });
}

std::string PlayerPrefAPI::CountersGame() { return Store().GetString(PrefKeys::CountersGame, ""); }

}  // namespace storage
