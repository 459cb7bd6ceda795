#include "table/TableSaveData.h"

#include <exception>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "table/CardItem.h"
#include "table/IResumeReplay.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace table {
namespace {

constexpr const char* kTag = "TableSaveData";
constexpr double kDealPollSeconds = 0.5;
constexpr double kAfterReplaySeconds = 0.1;

bool IsDailyGame() { return storage::GameSettings::instance().isCalendarGame; }

}  // namespace

void TableSaveData::AddDataCard(int id, int best_place_id, int parent_id) {
  dataCardResumes.push_back({id, best_place_id, parent_id});
  SaveDataTable(true);
}

void TableSaveData::RemoveDataCard() {
  if (!dataCardResumes.empty()) dataCardResumes.pop_back();
  SaveDataTable(true);
}

void TableSaveData::ClearAllDataCard(bool resetDailyChallengeGame) {
  if (resetDailyChallengeGame) ResetDailyChallengeGame();
  dataCardResumes.clear();
  ++clears_;
  storage::PlayerPrefAPI::SaveMove(0);
  storage::PlayerPrefAPI::SaveTimer(0);
  storage::PlayerPrefAPI::SaveScorePenalty(0);
  storage::PlayerPrefAPI::SaveGameCounted(false);
  SaveDataTable(resetDailyChallengeGame);
  storage::PlayerPrefAPI::Set();
}

void TableSaveData::SaveDataTable(bool updateDailyChallengeGame) {
  const std::string text = DataCardResume::ToText(dataCardResumes);
  if (!IsDailyGame()) {
    storage::PlayerPrefAPI::SaveDataResume(text);
    return;
  }
  if (!updateDailyChallengeGame) return;
  storage::PlayerPrefAPI::SaveDailyChallengeGame(text);
  UpdateDailyChallenge();
}

std::optional<DailyChallengeSave> TableSaveData::DailyFile() {
  if (persistentDataPath.empty()) {
    if (!warnedNoFolder_) platform::Log::Warning(kTag, "no data folder; the daily challenge file is not kept");
    warnedNoFolder_ = true;
    return std::nullopt;
  }
  return DailyChallengeSave::InFolder(persistentDataPath);
}

void TableSaveData::UpdateDailyChallenge() {
  const int seed = storage::PlayerPrefAPI::GetDailyChallengeDeckSeed();
  if (!IsDailyGame() || seed < 0) return;
  // The counters go with the moves: the calendar brings the day's game back with both.
  if (auto file = DailyFile()) {
    file->Set(seed, storage::PlayerPrefAPI::GetDailyChallengeSavedGame(),
              DailyChallengeSave::Counters{storage::PlayerPrefAPI::LoadMove(), storage::PlayerPrefAPI::LoadTime(),
                                           storage::PlayerPrefAPI::LoadScorePenalty()});
  }
}

void TableSaveData::ClearupDailyChallenge(int seed) {
  if (auto file = DailyFile()) file->Remove(seed);
}

void TableSaveData::ResetDailyChallengeGame() { storage::PlayerPrefAPI::SaveDailyChallengeGame(""); }

// ---------------------------------------------------------------------------- resuming

void TableSaveData::LoadResumeTable() {
  opening_ = true;
  StartRoutine(ResumeRoutine());
}

std::string TableSaveData::SavedText() const {
  return IsDailyGame() ? storage::PlayerPrefAPI::GetDailyChallengeSavedGame() : storage::PlayerPrefAPI::LoadDataResume();
}

void TableSaveData::KeepUnreadableText(const std::string& text) const {
  const std::string key = std::string(IsDailyGame() ? storage::PrefKeys::DailyChallengeGame : storage::PrefKeys::ContinueGame) +
                          ".corrupt";
  storage::PlayerPrefAPI::Store().SetString(key, text);
  platform::Log::Warning(kTag, "the saved move list is kept as \"" + key + "\"");
}

std::optional<std::size_t> TableSaveData::ReplayAll(const std::vector<DataCardResume>& moves) {
  if (replay == nullptr) {
    platform::Log::Warning(kTag, "no controller to replay the saved moves");
    return moves.size();
  }
  const unsigned clears = clears_;
  std::size_t replayed = 0;
  try {
    for (const DataCardResume& move : moves) {
      replay->Resume(move.id, move.bestPlaceId, move.parentID);
      ++replayed;
    }
  } catch (const std::exception& e) {
    // The table holds the moves replayed so far; the saved list says the same from now on.
    platform::Log::Error(kTag, "saved move " + std::to_string(replayed + 1) + " can't be replayed: " + e.what());
    if (clears != clears_) return std::nullopt;
    KeepUnreadableText(SavedText());
    dataCardResumes.resize(dataCardResumes.size() - (moves.size() - replayed));
  }
  return replayed;
}

void TableSaveData::LockFoundationCards() {
  if (view == nullptr) return;
  for (CardItem* slot : view->foundationStacks) {
    for (CardItem* card : slot->getChildCardsList()) card->SetHide(true);
  }
}

void TableSaveData::OpenTable() {
  if (view) {
    view->prevClickCardBegin = false;
    view->VisibleSlotFreeCell();
  }
  opening_ = false;
}

platform::Routine TableSaveData::ResumeRoutine() {
  // Started after the deal it resumes, so the deal that has landed is that one.
  while (view && !view->IsDealt()) co_await platform::WaitForSeconds(kDealPollSeconds);
  const std::string text = SavedText();
  if (text.empty()) {
    if (replay) replay->ReplayEnded(std::nullopt);
    OpenTable();
    co_return;
  }
  // A record that can't be read ends the list as an illegal one ends the replay: the game, its deal
  // and the moves before it stay.
  std::string unreadable;
  const std::vector<DataCardResume> moves = DataCardResume::ParsePrefix(text, unreadable);
  if (!unreadable.empty()) {
    platform::Log::Error(kTag, "saved move " + std::to_string(moves.size() + 1) + " can't be read: " + unreadable);
    KeepUnreadableText(text);
  }
  dataCardResumes.insert(dataCardResumes.end(), moves.begin(), moves.end());
  // The free cells must be there for the replay as they were for the player: the rules find a
  // cell, count the capacity and pay a cell's first card only on a shown cell.
  if (view) view->VisibleSlotFreeCell();
  // The new game's own set-up deals and opens its table.
  const std::optional<std::size_t> replayed = ReplayAll(moves);
  if (!replayed) co_return;
  const bool cut = *replayed < moves.size() || !unreadable.empty();
  if (replay) replay->ReplayEnded(cut ? replayed : std::nullopt);
  // The saved list (and the daily file, with the counters) says what the table shows.
  if (cut) SaveDataTable(true);
  LockFoundationCards();
  co_await platform::WaitForSeconds(kAfterReplaySeconds);
  OpenTable();
  // The replay's own shading waits for a dealt table's delay; the resumed one is shown now, with
  // the free cells as they are.
  if (view) view->HighLightColumns();
}

}  // namespace table
