/*
 * Holds one card's or slot's state, answers questions about the pile around it and runs the
 * turn-over. Walks up the pile follow the scene nodes while walks down follow the child links, so
 * the two must agree for the answers to fit together. A turn is only requested by openCardAnim;
 * Update then carries it out frame by frame and changes the side halfway.
 */
#include "table/CardItem.h"

#include <stdexcept>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "storage/MotionSpeed.h"
#include "table/CardImage.h"
#include "table/ISaluteAnimator.h"

namespace table {

std::vector<CardItem*> CardItem::getChildCardsList() const {
  std::vector<CardItem*> cards;
  for (CardItem* card = _childCard; card != nullptr; card = card->_childCard) cards.push_back(card);
  return cards;
}

CardItem* CardItem::getChildestCard() const {
  const CardItem* top = this;
  while (top->_childCard != nullptr) top = top->_childCard;
  return const_cast<CardItem*>(top);
}

CardItem* CardItem::getParentCard() const {
  for (platform::Node* node = GetNode().Parent(); node != nullptr; node = node->Parent()) {
    if (auto* card = node->GetComponent<CardItem>()) return card;
  }
  return nullptr;
}

// A slot returns itself. A card whose ancestors include no slot ends with nullptr, which
// OnFoundation takes as false.
CardItem* CardItem::getRootCard() const {
  const CardItem* card = this;
  while (card != nullptr && !card->isRoot()) card = card->getParentCard();
  return const_cast<CardItem*>(card);
}

bool CardItem::OnFoundation() const {
  const CardItem* root = getRootCard();
  return root != nullptr && root->isFoundation;
}

bool CardItem::allowClick() const {
  return (faceImage && faceImage->GetNode().Touchable()) || (backImage && backImage->GetNode().Touchable());
}

void CardItem::setAllowClick(bool allow) {
  if (faceImage) faceImage->GetNode().SetTouchable(allow);
  if (backImage) backImage->GetNode().SetTouchable(allow);
}

void CardItem::initCard(int id, bool isOpen, int suit, int rank, const std::string& backSprite, float scale) {
  id_ = id;
  isOppened = isOpen;
  suit_ = suit;
  rank_ = rank;
  isAce = rank == 1;
  // A slot has no sides, and SetBackSprite would throw for it, so the root flag must be set before
  // this call. Suit and rank are stored above because opening the card may compose its face from
  // them.
  if (!isRoot()) {
    SetBackSprite(backSprite);
    openCard(isOpen);
  }
  autoMove = false;
  GetNode().SetName("Card id: " + std::to_string(id));
  GetNode().SetLocalScale(scale);
}

void CardItem::showSalute() {
  if (salute) salute->Show(suit_);
}

void CardItem::openCard(bool isOpen) {
  if (isRoot()) return;
  if (firstOpenCard) {
    isOppened = true;
    ShowSide(true);
    return;
  }
  isOppened = isOpen;
  ShowSide(isOpen);
}

void CardItem::ShowSide(bool face) {
  // The face is composed the first time it is shown and not again; later calls just switch sides.
  // The rank is passed zero-based, so an ace (1) becomes 0.
  if (face && !faceComposed_ && cardImage) {
    faceComposed_ = true;
    if (!cardImage->prevCardItem) cardImage->SetCard(suit_, rank_ - 1);
  }
  if (faceImage) faceImage->GetNode().SetActive(face);
  if (backImage) backImage->GetNode().SetActive(!face);
}

// Leaves the progress alone, so a call during a turn changes the side it ends on without
// restarting it.
void CardItem::openCardAnim(bool isOpen) {
  turn = true;
  turnOpen = isOpen;
}

// The time runs from 1 down to -1. Above 0 it is the card's width as it narrows; from 0 down its
// negative is the width as the new side opens.
void CardItem::Update() {
  if (!turn) return;
  // The player's motion speed sets the turn's length; with motion off the card turns at once.
  const float scale = storage::ChosenMotionTimeScale();
  // At speed 8 and scale 1 the two units take 0.25 seconds; a scale of 2 doubles that. The value
  // -2 lies past the end, so the branch below finishes the turn in this frame.
  time = scale > 0.0f ? time - static_cast<float>(GetTime().deltaTime) * speed / scale : -2.0f;
  if (time > 0.0f) {
    SetTurnScale(time);
    return;
  }
  if (time < -1.0f) {
    // One long frame can pass the whole second half of the turn: the side still changes.
    openCard(turnOpen);
    firstOpenCard = true;
    // Back to full width, ready for the next turn.
    time = 1.0f;
    turn = false;
    SetTurnScale(1.0f);
    return;
  }
  openCard(turnOpen);
  firstOpenCard = true;
  SetTurnScale(-time);
}

void CardItem::SetTurnScale(float scaleX) {
  // Both sides get the same width, hidden or not, so the side that appears halfway continues from
  // the right one. The height is kept.
  for (platform::Image* side : {faceImage, backImage}) {
    if (!side) continue;
    platform::Node& node = side->GetNode();
    node.SetLocalScale({scaleX, node.LocalScale().y});
  }
}

void CardItem::SetBackSprite(const std::string& sprite) {
  if (isRoot()) throw std::logic_error("Root card hasn't back image");
  if (backImage) backImage->SetSprite(sprite);
}

// A grey of 0.7 gives the overlay an alpha of 0.3, and 1 makes it invisible. The level is stored
// even without an overlay.
void CardItem::SetDimLevel(float grey) {
  dimLevel_ = grey;
  // The overlay is a dark shade whose strength is what the grey level takes away.
  if (dimOverlay) dimOverlay->SetAlpha(1.0f - grey);
}

}  // namespace table
