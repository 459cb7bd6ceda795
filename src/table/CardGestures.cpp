#include "table/CardGestures.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "storage/Sound.h"
#include "table/CardHasChild.h"
#include "table/CardItem.h"
#include "table/ICardActions.h"
#include "table/ITableHUD.h"
#include "table/IUserActivity.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace table {
namespace {

constexpr double kAutoMoveStartDelay = 0.02;
constexpr double kAutoMoveTapDelay = 0.05;
constexpr double kAutoMoveRoundDelay = 0.02;

bool OnFoundation(const CardItem* card) {
  const CardItem* root = card->getRootCard();
  return root != nullptr && root->isFoundation;
}

}  // namespace

void CardGestures::ReportActivity() const {
  if (view_.userActivity) view_.userActivity->TrackedAction(0.0f);
}

bool CardGestures::Untouchable(const CardItem* card) { return !card->isOppened || OnFoundation(card); }

bool CardGestures::RunIsMarked(const CardItem* card) {
  if (!card->hasChildCard()) return false;
  for (const platform::Node* node = &card->GetNode(); node != nullptr; node = node->Parent()) {
    if (node->GetComponent<CardHasChild>()) return true;
  }
  return false;
}

void CardGestures::UnlockHideCard(CardItem* card) {
  if (card == nullptr) return;
  for (CardItem* column : view_.tableuStacks) {
    if (column->getChildestCard() == card && !card->isRoot()) card->SetHide(false);
  }
  for (CardItem* slot : view_.freeCellStacks) {
    if (!slot->GetNode().ActiveSelf()) continue;
    for (CardItem* held = slot->childCard(); held != nullptr; held = held->childCard()) held->SetHide(false);
  }
}

void CardGestures::pressByCard(CardItem* card) {
  if (view_.manager) view_.manager->OnClickAnywhere();
  view_.BringPileToFront(card);
  if (card->isOppened) view_.selectedEffectStack(card, true);
}

void CardGestures::clickByCard(CardItem* card) {
  ReportActivity();
  if (view_.prevClickCardBegin || Untouchable(card)) return;
  if (view_.clickCard) storage::Sound::instance().TouchCard();
  view_.selectedEffectStack(card, false);
  if (RunIsMarked(card)) return;
  const CardItem* parent = card->parentCard();
  if (view_.manager) view_.manager->OnClickCard(card->Id(), parent ? parent->Id() : 0);
}

void CardGestures::startDragCard(CardItem* card) {
  if (Untouchable(card)) return;
  // What lies under the finger must be hittable while the card is carried over it.
  card->setAllowClick(false);
  view_.lastParent = card->parentCard();
  view_.clickedLast = card;
  // The card the run leaves is about to be its column's top, so it looks clear at once. Only the
  // look: the run still hangs from it until the drop, which settles its lock either way.
  if (CardItem* uncovered = view_.lastParent; uncovered != nullptr && !uncovered->isRoot()) {
    uncovered->SetDimLevel(1.0f);
  }
  if (view_.movementManager) view_.movementManager->Follow(&card->GetNode());
  if (view_.hud) view_.hud->setTrigger(false, {});
}

void CardGestures::dragCard(platform::Vec3 screenPosition) {
  if (view_.clickedLast == nullptr || view_.touchPoint == nullptr) return;
  const platform::World* world = view_.GetWorld();
  if (world == nullptr) return;
  const platform::Vec2 at = world->ScreenToCanvas({screenPosition.x, screenPosition.y});
  view_.touchPoint->SetWorldPosition({at.x, at.y, 0.0f});
}

void CardGestures::endDragCard(CardItem* card) {
  if (Untouchable(card) || view_.clickedLast == nullptr) return;
  card->setAllowClick(true);
  if (view_.hud) view_.hud->HideTriggers();
  if (view_.movementManager) view_.movementManager->Follow(nullptr);
  const std::vector<int> nearest = getNearestCards(card);
  const int from = view_.lastParent ? view_.lastParent->Id() : 0;
  if (view_.manager) view_.manager->OnDropCard(card->Id(), from, nearest, card);
}

std::vector<int> CardGestures::getNearestCards(const CardItem* card) const {
  std::vector<const CardItem*> candidates;
  for (const CardItem* slot : view_.foundationStacks) candidates.push_back(slot->getChildestCard());
  for (const CardItem* slot : view_.tableuStacks) candidates.push_back(slot->getChildestCard());
  for (const CardItem* slot : view_.freeCellStacks) {
    if (!slot->hasChildCard()) candidates.push_back(slot);
  }
  const CardItem* ownPile = card->getRootCard();
  const platform::Vec3 from = card->GetNode().WorldPosition();
  std::vector<std::pair<float, int>> reach;
  for (const CardItem* candidate : candidates) {
    if (candidate->getRootCard() == ownPile) continue;
    const float distance = (candidate->GetNode().WorldPosition() - from).Length();
    // Two targets at the very same distance can't be told apart; the earlier one stands.
    const bool taken = std::any_of(reach.begin(), reach.end(), [distance](const auto& r) { return r.first == distance; });
    if (!taken) reach.emplace_back(distance, candidate->Id());
  }
  std::stable_sort(reach.begin(), reach.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> ids;
  for (const auto& [distance, id] : reach) {
    if (distance < view_.maxRadiusToAttach) ids.push_back(id);
  }
  return ids;
}

void CardGestures::FillAutoMoveList() {
  view_.cardItemAutoMove.clear();
  for (CardItem* column : view_.tableuStacks) {
    for (CardItem* card : column->getChildCardsList()) view_.cardItemAutoMove.push_back(card);
  }
  for (CardItem* slot : view_.freeCellStacks) {
    if (!slot->GetNode().ActiveSelf()) continue;
    for (CardItem* card : slot->getChildCardsList()) view_.cardItemAutoMove.push_back(card);
  }
}

void CardGestures::ActiveAutoMoveCard() {
  if (view_.GetWorld() == nullptr) return;
  // One loop at a time: a second start replaces the first.
  if (autoMoveRoutine_ != 0) view_.StopRoutine(autoMoveRoutine_);
  autoMoveRoutine_ = view_.StartRoutine(AutoMoveLoop());
}

platform::Routine CardGestures::AutoMoveLoop() {
  view_.activeAutoMove = false;
  co_await platform::WaitForSeconds(kAutoMoveStartDelay);
  view_.activeAutoMove = true;
  FillAutoMoveList();
  while (view_.activeAutoMove) {
    // By index: the rules take cards off the list as they go home, and a new deal empties it.
    std::size_t i = 0;
    while (view_.activeAutoMove && i < view_.cardItemAutoMove.size()) {
      co_await platform::WaitForSeconds(kAutoMoveTapDelay);
      if (!view_.activeAutoMove || i >= view_.cardItemAutoMove.size()) break;
      CardItem* card = view_.cardItemAutoMove[i];
      view_.clickCard = false;
      storage::Sound::instance().CardTableA();
      clickByCard(card);
      // A card the tap sent home may have left the list; the next one has taken its place.
      if (i < view_.cardItemAutoMove.size() && view_.cardItemAutoMove[i] == card) ++i;
    }
    co_await platform::WaitForSeconds(kAutoMoveRoundDelay);
  }
}

}  // namespace table
