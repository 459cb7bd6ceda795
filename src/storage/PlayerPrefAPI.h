#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/RecordPref.h"

namespace platform {
class IPrefStore;
}

namespace storage {

// Typed access to the preference store: the settings record and the keys of a game in progress.
class PlayerPrefAPI {
 public:
  // The store every operation uses. Until one is installed a memory store stands in, so nothing
  // written before the shell is up is lost within the run.
  static void UseStore(platform::IPrefStore* store);
  static platform::IPrefStore& Store();

  // Loads the "Setting" record into GameSettings; with no record, applies and writes the defaults
  // and, once per process, waits for the end of loading to pick the default card back.
  static void Get();
  // Writes GameSettings into the "Setting" record and flushes.
  static void Set();
  static std::optional<PrefMainData> ParseSetting(const std::string& text);
  static void ApplyDefaultGameSettings();

  // The record GameSettings would be stored as now.
  static PrefMainData BuildRecord();
  // Copies a stored record into GameSettings (the orientation follows the device rule).
  static void ApplyRecord(const PrefMainData& data);
  // The step registered after a first start: the card back from the "defaultCardBack" experiment.
  static void ChooseDefaultCardBack();

  // The deal to play, marked as a deal whatever its number. It ends a pasted game in progress.
  static void SaveGameSeed(int seed);
  // The next table deals a new deal of the difficulty (a pasted game in progress ends too).
  static void AskForNewDeal();
  // The classic game in progress is the pasted one starting from this position (as text), with
  // no moves yet and fresh counters; LoadPastedGame gives it back, empty when the classic game is
  // a deal.
  static void SavePastedGame(const std::string& position);
  static std::string LoadPastedGame();
  static int GetGameSeed();
  // Whether the stored seed asks for a new deal rather than naming the deal in play.
  static bool IsNewDealAsked();
  static void SaveUnlockedLevel(int level);
  static int GetUnlockedLevel();
  static void SaveDailyChallengeShuffleSeed(int seed);
  static int GetDailyChallengeShuffleSeed();
  static void SaveDailyChallengeDeckSeed(int seed);
  static int GetDailyChallengeDeckSeed();
  static void SaveCurrentGameRestarted(int restarted);
  static int GetGameRestarted();
  static void SaveDailyChallengeGame(const std::string& table);
  static std::string GetDailyChallengeSavedGame();
  static void SaveDataResume(const std::string& table);
  // The deal in progress with no moves yet: its number, the empty move list, zero counters, no
  // score penalty and
  // not yet counted as played, written together, so that a move list is never paired with
  // another deal. No deal: a new one is chosen when the table opens.
  static void SaveFreshGame(std::optional<int> deal);
  // Keeps a stored text that can't be read, and so is about to be replaced, as "<key>.corrupt".
  static void KeepUnreadable(const std::string& key, const std::string& text);
  static std::string LoadDataResume();
  static void SaveMove(int moves);
  static int LoadMove();
  static void SaveTimer(int seconds);
  static int LoadTime();
  // The points the game in progress lost beside its moves' payments (ManagerLogic::ScorePenalty),
  // written with the counters; a stored value below 0 reads as none.
  static void SaveScorePenalty(int points);
  static int LoadScorePenalty();
  // The redo list of the game in progress, as RedoList writes it; empty when there is none.
  static void SaveRedo(const std::string& text);
  static std::string LoadRedo();
  static void SaveCoach(const std::string& text);
  static std::string LoadCoach();
  static void SaveGameCounted(bool counted);
  static bool IsGameCounted();
  // The move counter, clock, score penalty and counted mark are one set of keys for the classic
  // and the daily game. The deal being set up (game names it, as "classic 617") takes them as they
  // are when they are its own, or when an older store names no game; else they start again from
  // zero. Either way they are the game's from then on.
  static void ClaimCounters(const std::string& game);
  static std::string CountersGame();
};

// Index of the card back a first start shows: 0 when the experiment reads 0, else the first back
// named "Cover_Veko", else 0.
int DefaultCardBackIndex(int experimentValue, const std::vector<std::string>& backNames);

}  // namespace storage
