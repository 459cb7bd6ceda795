#pragma once

#include "control/stage/IStageTable.h"
#include "table/ITableSaveData.h"

namespace table {
class SolitaireStageViewHelperClass;
}

namespace game {

// The table's automatic completion and saved move list as the controller and the windows reach
// them, forwarded to the table view.
class TableSession : public control::IStageTable, public table::ITableSaveData {
 public:
  explicit TableSession(table::SolitaireStageViewHelperClass& view) : view_(view) {}

  void ActiveAutoMoveCard() override;
  void AddDataCard(int id, int bestPlaceId, int parentId) override;
  void ClearAllDataCard(bool resetDailyChallengeGame) override;
  void LoadResumeTable() override;
  void UpdateDailyChallenge() override;
  // Drops the last recorded move (the undo of a player move).
  void RemoveDataCard();

 private:
  table::SolitaireStageViewHelperClass& view_;
};

}  // namespace game
