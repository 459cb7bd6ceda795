/*
 * Keeps each card's lock and grey level in step with the pile it lies in. VisibleCard is where
 * both are set; the other operations decide which cards to pass to it by walking the parent and
 * child links, so those links must be up to date before a call. HighLightColumn also refreshes the
 * remembered slot of the cards it locks.
 */
#include "table/PileDimming.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "table/CardItem.h"

namespace table {
namespace {

constexpr float kDimmedGrey = 0.7f;
constexpr int kCheckParentSteps = 15;

// A card is in sequence with the card on it when it is one rank higher and of the other colour.
bool InSequence(const CardItem* lower, const CardItem* upper) {
  // Slots don't count as part of a run, so a walk that reaches one ends there. A red 8 under a
  // black 7 passes: 8 == 7 + 1 and the colours differ.
  if (lower == nullptr || upper == nullptr || lower->isRoot() || upper->isRoot()) return false;
  return lower->Rank() == upper->Rank() + 1 && lower->isRed() != upper->isRed();
}

// Dims (or clears) the card and everything under it down to the slot.
void SetFrom(CardItem* card, bool dim, bool shade) {
  for (CardItem* c = card; c != nullptr; c = c->parentCard()) VisibleCard(*c, dim, shade);
}

}  // namespace

void VisibleCard(CardItem& card, bool dim, bool shade) {
  card.SetDimLevel(dim && shade ? kDimmedGrey : 1.0f);
  card.SetHide(dim);
}

void BlockCard(CardItem& card, bool open, bool shade) {
  CardItem* upper = &card;
  for (CardItem* lower = card.parentCard(); lower != nullptr && !lower->isRoot();
       upper = lower, lower = lower->parentCard()) {
    if (InSequence(lower, upper)) continue;
    SetFrom(lower, open, shade);
    return;
  }
}

void UnBlockCard(CardItem& card, bool shade) {
  VisibleCard(card, false, shade);
  CardItem* upper = &card;
  for (CardItem* lower = card.parentCard(); lower != nullptr && !lower->isRoot();
       upper = lower, lower = lower->parentCard()) {
    if (InSequence(lower, upper)) {
      VisibleCard(*lower, false, shade);
      continue;
    }
    SetFrom(lower, true, shade);
    return;
  }
}

void HighLightColumn(CardItem& slot, int capacity, bool shade) {
  const std::vector<CardItem*> elements = PileElements(&slot);
  const int length = static_cast<int>(elements.size());
  // The slot is element 0 and isn't part of the run. With 5 cards, length is 6; a capacity of 3
  // gives k = 3, so elements 5, 4 and 3 are examined and elements 0, 1 and 2 lock below.
  const int k = std::min(capacity, length - 1);
  for (int i = length - 1, steps = 0; steps < k; --i, ++steps) {
    CardItem* card = elements[static_cast<std::size_t>(i)];
    if (!card->Hide()) {
      VisibleCard(*card, false, shade);
    } else if (i == length - 1) {
      continue;
    } else if (InSequence(card, elements[static_cast<std::size_t>(i + 1)])) {
      VisibleCard(*card, false, shade);
    } else {
      break;
    }
  }
  for (int i = 0; i < length - k; ++i) {
    CardItem* element = elements[static_cast<std::size_t>(i)];
    VisibleCard(*element, true, shade);
    CheckParent(*element);
  }
}

void CheckParent(CardItem& card) {
  CardItem* reached = &card;
  // The loop can also end on null or after 15 steps, so the slot is tested again before it is
  // kept.
  for (int step = 0; step < kCheckParentSteps && reached != nullptr && !reached->isRoot(); ++step) {
    reached = reached->parentCard();
  }
  card.rootCard = (reached != nullptr && reached->isRoot()) ? reached : nullptr;
  if (card.rootCard && (card.rootCard->isFoundation || card.rootCard->isFreeCell)) {
    card.GetNode().SetLocalPosition(0.0f, 0.0f);
  }
}

std::vector<CardItem*> PileElements(CardItem* slot) {
  std::vector<CardItem*> elements;
  for (CardItem* c = slot; c != nullptr; c = c->childCard()) elements.push_back(c);
  return elements;
}

}  // namespace table
