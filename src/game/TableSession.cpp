/*
 * Carries the controller's table requests to two objects: the view, for cards and their motion,
 * and the save data, for the recorded moves. Cards are named by id and looked up anew on each
 * call, so no card pointer is kept here. The one piece of state is the ghost node that
 * ShowMovedCard puts up and later takes down.
 */
#include "game/TableSession.h"

#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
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

// An id with no card on the table counts as not moving.
bool TableSession::IsCardMoving(int id) const {
  const table::CardItem* card = Card(id);
  return card != nullptr && card->isMoving;
}

bool TableSession::MovesSilently(int id) const {
  const table::CardItem* card = Card(id);
  return card != nullptr && card->autoMove;
}

// Hands out the view's own flag by reference, so the caller can write it as well as read it.
bool& TableSession::TapSound() { return view_.clickCard; }
// A table still being opened from the save counts as neither dealt nor at rest, whatever the view
// says.
bool TableSession::IsDealt() const { return view_.IsDealt() && !save_.IsOpening(); }
bool TableSession::IsAtRest() const { return view_.IsAtRest() && !save_.IsOpening(); }
void TableSession::RemoveCards() { view_.RemoveCards(); }
void TableSession::ResetView() { view_.ResetView(); }

// The warning appears only when the view finds the free cells insufficient for this card.
void TableSession::ShowCapacityWarning(int id) {
  table::CardItem* card = Card(id);
  if (card != nullptr && !view_.IsFreecellEnough(card)) view_.ShowFreeCellWaring(true, card);
}

bool TableSession::RunIsMarked(int id) const { return table::RunIsMarked(Card(id)); }

void TableSession::MarkRun(int id, bool on) {
  if (table::CardItem* card = Card(id)) view_.selectedEffectStack(card, on);
}

// Covers columns and free cells; a foundation, or an index past the end such as 8 in a list of 8,
// gives nullptr. getChildestCard returning null means an empty pile, and then the pile's own item
// is the answer.
table::CardItem* TableSession::TopOf(solver::Place place) const {
  const std::vector<table::CardItem*>* piles = nullptr;
  switch (place.kind) {
    case solver::PlaceKind::Column:
      piles = &view_.tableuStacks;
      break;
    case solver::PlaceKind::FreeCell:
      piles = &view_.freeCellStacks;
      break;
    case solver::PlaceKind::Foundation:
      return nullptr;
  }
  if (place.index >= piles->size()) return nullptr;
  table::CardItem* top = (*piles)[place.index];
  return top->getChildestCard() ? top->getChildestCard() : top;
}

void TableSession::ShowMovedCard(int id, solver::Place from, bool on) {
  table::CardItem* card = Card(id);
  if (card) view_.selectedEffectStack(card, on);
  // The old ghost goes before the early return below, so a call with `on` false, or with an
  // unknown card, still clears it, and there is never more than one.
  if (ghost_) {
    ghost_->Destroy();
    ghost_ = nullptr;
  }
  table::CardItem* top = TopOf(from);
  if (!on || !card || !top) return;
  // A pale card with a gold edge where the card lay before the move, on the pile as a card would lie.
  ghost_ = top->GetNode().CreateChild("LosingMoveGhost");
  // On an empty pile the ghost lies exactly on the root; otherwise it is shifted from the top card
  // by the view's offset, like a card laid on it.
  const platform::Vec2 at = top->isRoot() ? platform::Vec2{0, 0} : view_.GetOffset(top);
  ghost_->SetLocalPosition(at.x, at.y);
  ghost_->SetSize(card->GetNode().Size());
  auto* fill = ghost_->AddComponent<platform::RoundedRect>(platform::Color::White().WithAlpha(0.35f), 18);
  fill->SetOutline(platform::RoundedRect::Outline{platform::Color::FromHex(0xF2C14E), 6});
  // The ghost must not take touches meant for the cards beneath it.
  ghost_->SetTouchable(false);
}

void TableSession::ActiveAutoMoveCard() { view_.ActiveAutoMoveCard(); }
void TableSession::AddDataCard(int id, int bestPlaceId, int parentId) { save_.AddDataCard(id, bestPlaceId, parentId); }
// Returns a copy, so changing the result leaves the saved list as it was.
std::vector<table::DataCardResume> TableSession::RecordedMoves() const { return save_.dataCardResumes; }
void TableSession::ClearAllDataCard(bool resetDailyChallengeGame) { save_.ClearAllDataCard(resetDailyChallengeGame); }
void TableSession::LoadResumeTable() { save_.LoadResumeTable(); }

// Empties only the list itself, without going through the save data's own clearing as
// ClearAllDataCard does.
void TableSession::ForgetRecordedMoves() { save_.dataCardResumes.clear(); }

void TableSession::OpenDealt() {
  view_.prevClickCardBegin = false;
  view_.VisibleSlotFreeCell();
}
void TableSession::RemoveDataCard() { save_.RemoveDataCard(); }

}  // namespace game
