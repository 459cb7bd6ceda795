#include "game/TableSession.h"

#include "table/CardHasChild.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableSaveData.h"

namespace game {

table::CardItem* TableSession::Card(int id) const { return view_.FindCardItem(id); }

void TableSession::SetSpeed(table::Speed speed) { view_.movementManager->SetMovingSpeed(speed); }
void TableSession::FinishMotions() { view_.movementManager->ClearAllMoves(); }
bool TableSession::IsMoving() const { return view_.movementManager->isMoving(); }

bool TableSession::IsCardMoving(int id) const {
  const table::CardItem* card = Card(id);
  return card != nullptr && card->isMoving;
}

bool TableSession::MovesSilently(int id) const {
  const table::CardItem* card = Card(id);
  return card != nullptr && card->autoMove;
}

bool& TableSession::TapSound() { return view_.clickCard; }
bool TableSession::IsDealt() const { return view_.IsDealt() && !save_.IsOpening(); }
bool TableSession::IsAtRest() const { return view_.IsAtRest() && !save_.IsOpening(); }
void TableSession::RemoveCards() { view_.RemoveCards(); }
void TableSession::ResetView() { view_.ResetView(); }

void TableSession::ShowCapacityWarning(int id) {
  table::CardItem* card = Card(id);
  if (card != nullptr && !view_.IsFreecellEnough(card)) view_.ShowFreeCellWaring(true, card);
}

bool TableSession::RunIsMarked(int id) const { return table::RunIsMarked(Card(id)); }

void TableSession::MarkRun(int id, bool on) {
  if (table::CardItem* card = Card(id)) view_.selectedEffectStack(card, on);
}

void TableSession::ActiveAutoMoveCard() { view_.ActiveAutoMoveCard(); }
void TableSession::AddDataCard(int id, int bestPlaceId, int parentId) { save_.AddDataCard(id, bestPlaceId, parentId); }
std::vector<table::DataCardResume> TableSession::RecordedMoves() const { return save_.dataCardResumes; }
void TableSession::ClearAllDataCard(bool resetDailyChallengeGame) { save_.ClearAllDataCard(resetDailyChallengeGame); }
void TableSession::LoadResumeTable() { save_.LoadResumeTable(); }
void TableSession::RemoveDataCard() { save_.RemoveDataCard(); }

}  // namespace game
