#pragma once

#include "control/stage/IStageTable.h"

namespace table {
class SolitaireStageViewHelperClass;
class TableSaveData;
}  // namespace table

namespace game {

// The table's automatic completion and saved move list as the controller reaches them.
class TableSession : public control::IStageTable {
 public:
  TableSession(table::SolitaireStageViewHelperClass& view, table::TableSaveData& save) : view_(view), save_(save) {}

  void ActiveAutoMoveCard() override;
  void AddDataCard(int id, int bestPlaceId, int parentId) override;
  void ClearAllDataCard(bool resetDailyChallengeGame) override;
  void LoadResumeTable() override;
  // Drops the last recorded move (the undo of a player move).
  void RemoveDataCard();

 private:
  table::SolitaireStageViewHelperClass& view_;
  table::TableSaveData& save_;
};

}  // namespace game
