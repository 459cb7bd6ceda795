#pragma once

#include "control/stage/IStageTable.h"

namespace platform {
class Node;
}
namespace table {
class CardItem;
class SolitaireStageViewHelperClass;
class TableSaveData;
}  // namespace table

namespace game {

// The table as the controller reaches it: the table view's card views and motion found by card
// id, and the saved move list.
class TableSession : public control::IStageTable {
 public:
  TableSession(table::SolitaireStageViewHelperClass& view, table::TableSaveData& save) : view_(view), save_(save) {}

  void SetSpeed(table::Speed speed) override;
  void FinishMotions() override;
  bool IsMoving() const override;
  bool IsCardMoving(int id) const override;
  bool MovesSilently(int id) const override;
  bool& TapSound() override;
  bool IsDealt() const override;
  bool IsAtRest() const override;
  void RemoveCards() override;
  void ResetView() override;
  void ShowCapacityWarning(int id) override;
  bool RunIsMarked(int id) const override;
  void MarkRun(int id, bool on) override;
  void ShowMovedCard(int id, solver::Place from, bool on) override;
  void ActiveAutoMoveCard() override;
  void AddDataCard(int id, int bestPlaceId, int parentId) override;
  std::vector<table::DataCardResume> RecordedMoves() const override;
  void ClearAllDataCard(bool resetDailyChallengeGame) override;
  void LoadResumeTable() override;
  void OpenDealt() override;
  void ForgetRecordedMoves() override;
  // Drops the last recorded move (the undo of a player move).
  void RemoveDataCard();

 private:
  // The ghost ShowMovedCard put on the table, while it is there.
  platform::Node* ghost_ = nullptr;
  table::CardItem* Card(int id) const;
  // The top of a pile's cards (the pile itself when it is empty), or nullptr.
  table::CardItem* TopOf(solver::Place place) const;

  table::SolitaireStageViewHelperClass& view_;
  table::TableSaveData& save_;
};

}  // namespace game
