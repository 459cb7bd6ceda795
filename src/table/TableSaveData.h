#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/world/Behaviour.h"
#include "table/DailyChallengeSave.h"
#include "table/DataCardResume.h"
#include "table/ITableSaveData.h"

namespace table {

class IResumeReplay;
class SolitaireStageViewHelperClass;

// The saved game of the table: the player's moves since the deal, written to the preference
// store after every change (and, for a daily challenge, to the daily file), and replayed onto the
// freshly dealt table when the game scene opens.
class TableSaveData : public platform::Behaviour, public ITableSaveData {
 public:
  SolitaireStageViewHelperClass* view = nullptr;
  // The controller's replay of one move; without it a resume replays nothing.
  IResumeReplay* replay = nullptr;
  // The application's data folder; while it is empty no daily file is kept.
  std::filesystem::path persistentDataPath;
  std::vector<DataCardResume> dataCardResumes;

  void AddDataCard(int id, int best_place_id, int parent_id);
  void RemoveDataCard();
  void ClearAllDataCard(bool resetDailyChallengeGame) override;
  void SaveDataTable(bool updateDailyChallengeGame);
  void UpdateDailyChallenge() override;
  void ClearupDailyChallenge(int seed);
  void ResetDailyChallengeGame();
  // Waits for the deal to finish, then replays the saved moves and lets the player in.
  void LoadResumeTable();
  // From LoadResumeTable until the player is let in: the table is not yet the one in play (its
  // free cells may not be shown, its saved moves not replayed).
  bool IsOpening() const { return opening_; }

 private:
  std::optional<DailyChallengeSave> DailyFile();
  std::string SavedText() const;
  // Keeps a saved text that is about to be replaced because it could not be used, under
  // "<key>.corrupt" in the store.
  void KeepUnreadableText(const std::string& text) const;
  // The number of moves replayed (all but a refused one and those after it); nothing when a
  // failed move made the table start another game, which the replay must leave alone.
  std::optional<std::size_t> ReplayAll(const std::vector<DataCardResume>& moves);
  void LockFoundationCards();
  void OpenTable();
  platform::Routine ResumeRoutine();

  bool warnedNoFolder_ = false;
  // Counts the emptyings of the list, so a replay can tell that another game began under it.
  unsigned clears_ = 0;
  bool opening_ = false;
};

}  // namespace table
