/*
 * Turns touches on cards into calls to the controller, which is told of clicks and drops and isn't
 * asked for a verdict here. A drag runs through start, move and end, and the table holds what is
 * carried and where it was lifted from between those steps. The start lifts the run and sets the
 * motion manager following it, each move shifts the touch point, and the end measures which
 * targets are in reach and passes on their ids.
 */
#include "table/CardGestures.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Node.h"
#include "storage/Sound.h"
#include "table/CardHasChild.h"
#include "table/CardItem.h"
#include "table/ICardActions.h"
#include "table/IGestureTable.h"
#include "table/ITableHUD.h"
#include "table/IUserActivity.h"
#include "table/SmoothMovementManager.h"

namespace table {

void CardGestures::ReportActivity() const {
  if (IUserActivity* activity = table_.Activity()) activity->TrackedAction(0.0f);
}

// Holds for a face-down card and for one whose pile stands on a foundation. A press doesn't ask
// this, so it still brings such a card's pile to the front.
bool CardGestures::Untouchable(const CardItem* card) { return !card->isOppened || card->OnFoundation(); }

void CardGestures::UnlockHideCard(CardItem* card) const {
  if (card == nullptr) return;
  for (CardItem* column : table_.Columns()) {
    // An empty column returns its own slot as the top card; the isRoot test keeps the slot's flag
    // as it is.
    if (column->getChildestCard() == card && !card->isRoot()) card->SetHide(false);
  }
  // Runs whatever card was passed in, as long as it isn't null, so one call unlocks the cards of
  // all active cells.
  for (CardItem* slot : table_.FreeCellPiles()) {
    if (!slot->GetNode().ActiveSelf()) continue;
    for (CardItem* held = slot->childCard(); held != nullptr; held = held->childCard()) held->SetHide(false);
  }
}

void CardGestures::pressByCard(CardItem* card) {
  if (ICardActions* controller = table_.Controller()) controller->OnClickAnywhere();
  table_.BringPileToFront(card);
  if (card->isOppened) table_.selectedEffectStack(card, true);
}

void CardGestures::clickByCard(CardItem* card) {
  ReportActivity();
  if (table_.TapsIgnored() || Untouchable(card)) return;
  if (table_.TapSound()) storage::Sound::instance().TouchCard();
  table_.selectedEffectStack(card, false);
  // Checked after the highlight is switched off, so a marked run doesn't stay lit although its tap
  // goes no further.
  if (RunIsMarked(card)) return;
  const CardItem* parent = card->parentCard();
  // An id of 0 stands for a card with no parent; the drop uses the same value.
  if (ICardActions* controller = table_.Controller()) controller->OnClickCard(card->Id(), parent ? parent->Id() : 0);
}

void CardGestures::startDragCard(CardItem* card) {
  if (Untouchable(card)) return;
  // What lies under the finger must be hittable while the card is carried over it.
  card->setAllowClick(false);
  CardItem* uncovered = card->parentCard();
  table_.Lift(card, uncovered);
  // The card the run leaves is about to be its column's top, so it looks clear at once. Only the
  // look: the run still hangs from it until the drop, which settles its lock either way.
  if (uncovered != nullptr && !uncovered->isRoot()) uncovered->SetDimLevel(1.0f);
  if (SmoothMovementManager* motion = table_.Motion()) motion->Follow(&card->GetNode());
  if (ITableHUD* hud = table_.Hud()) hud->setTrigger(false, {});
}

void CardGestures::dragCard(platform::Vec3 screenPosition) {
  platform::Node* touchPoint = table_.TouchPoint();
  // Moves that arrive with nothing lifted are dropped, as after a start that was refused.
  if (table_.Carried() == nullptr || touchPoint == nullptr) return;
  if (const auto at = table_.CanvasAt({screenPosition.x, screenPosition.y})) {
    touchPoint->SetWorldPosition({at->x, at->y, 0.0f});
  }
}

void CardGestures::endDragCard(CardItem* card) {
  if (Untouchable(card) || table_.Carried() == nullptr) return;
  card->setAllowClick(true);
  if (ITableHUD* hud = table_.Hud()) hud->HideTriggers();
  if (SmoothMovementManager* motion = table_.Motion()) motion->Follow(nullptr);
  const std::vector<int> nearest = getNearestCards(card);
  const CardItem* from = table_.LiftedFrom();
  if (ICardActions* controller = table_.Controller()) {
    controller->OnDropCard(card->Id(), from ? from->Id() : 0, nearest);
  }
}

// Foundations and columns offer their top card, or the slot itself when empty; a free cell is a
// target only while empty. With a radius of 100, targets at 40, 90 and 100 yield the first two,
// since the limit itself is out.
std::vector<int> CardGestures::getNearestCards(const CardItem* card) const {
  std::vector<const CardItem*> candidates;
  // The order of these three loops decides ties: foundations win over columns, and columns over
  // free cells.
  for (const CardItem* slot : table_.Foundations()) candidates.push_back(slot->getChildestCard());
  for (const CardItem* slot : table_.Columns()) candidates.push_back(slot->getChildestCard());
  for (const CardItem* slot : table_.FreeCellPiles()) {
    if (!slot->hasChildCard()) candidates.push_back(slot);
  }
  const CardItem* ownPile = card->getRootCard();
  const platform::Vec3 from = card->GetNode().WorldPosition();
  std::vector<std::pair<float, int>> reach;
  for (const CardItem* candidate : candidates) {
    // Skips the whole pile the card belongs to, so the card can't turn up as its own nearest
    // target.
    if (candidate->getRootCard() == ownPile) continue;
    const float distance = (candidate->GetNode().WorldPosition() - from).Length();
    // Two targets at the very same distance can't be told apart; the earlier one stands.
    const bool taken = std::any_of(reach.begin(), reach.end(), [distance](const auto& r) { return r.first == distance; });
    if (!taken) reach.emplace_back(distance, candidate->Id());
  }
  std::stable_sort(reach.begin(), reach.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> ids;
  const float radius = table_.DropRadius();
  for (const auto& [distance, id] : reach) {
    if (distance < radius) ids.push_back(id);
  }
  return ids;
}

}  // namespace table
