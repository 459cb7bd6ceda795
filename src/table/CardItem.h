#pragma once

#include <string>
#include <vector>

#include "engine/ICardView.h"
#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"

namespace platform {
class Image;
class Node;
}  // namespace platform

namespace table {

class BlinkEffect;
class CardImage;
class ISaluteAnimator;
class SimpleEffectAbstract;

// The view of one card or of one pile base (a slot). Cards are nested: a card's node is a child
// of the node it lies on, so moving a card carries the cards on top of it, and its position is an
// offset from its parent.
class CardItem : public platform::Behaviour, public SolitaireEngine::ICardView {
 public:
  bool isFoundation = false;
  bool isFreeCell = false;
  bool isDeck = false;
  platform::Image* faceImage = nullptr;
  platform::Image* backImage = nullptr;
  SimpleEffectAbstract* highlightEffect = nullptr;
  BlinkEffect* blinkEffect = nullptr;
  ISaluteAnimator* salute = nullptr;
  platform::Vec2 offsetForAllChilds{};
  platform::Vec2 offsetForAllChildsOpened{};
  CardItem* rootCard = nullptr;
  bool isOppened = false;
  bool isMoving = false;
  bool isAce = false;
  bool freeCell = false;
  bool autoMove = false;
  bool firstOpenCard = false;
  bool blinkAsLastSibling = false;
  bool turn = false;
  bool turnOpen = false;
  float speed = 8.0f;
  float time = 1.0f;
  // The face composer of a card; nullptr on a slot.
  CardImage* cardImage = nullptr;
  // The translucent shade drawn over the face of a dimmed card; nullptr on a slot.
  platform::Node* dimOverlay = nullptr;

  // ---- what the engine reads ----
  int Id() const override { return id_; }
  int Rank() const override { return rank_; }
  int Suit() const override { return suit_; }
  bool isRoot() const override { return root_; }
  void SetRoot(bool root) { root_ = root; }
  bool Hide() const override { return hide_; }
  void SetHide(bool hide) override { hide_ = hide; }
  CardItem* childCard() const override { return _childCard; }
  CardItem* parentCard() const override { return parentCard_; }

  // Links only; the table's attach keeps them equal to the node tree.
  void SetChildCard(CardItem* card) { _childCard = card; }
  void SetParentCard(CardItem* card) { parentCard_ = card; }

  // ---- derived ----
  bool King() const { return rank_ == 13; }
  // Every card above this one, nearest first.
  std::vector<CardItem*> getChildCardsList() const;
  // The top of the pile from this card upward; itself when nothing lies on it.
  CardItem* getChildestCard() const;
  // The nearest card view among the node's ancestors.
  CardItem* getParentCard() const;
  // The slot this card's pile stands on (itself for a slot); nullptr when it lies on none.
  CardItem* getRootCard() const;
  // The card's pile stands on a foundation.
  bool OnFoundation() const;
  bool clickable() const { return isOppened; }
  // Whether the face or the back receives touches; setting switches both.
  bool allowClick() const;
  void setAllowClick(bool allow);
  platform::Vec2 childOffset() const { return offsetForAllChilds; }
  void setChildOffset(platform::Vec2 offset) { offsetForAllChilds = offset; }
  platform::Vec2 childOffsetOpened() const { return offsetForAllChildsOpened; }
  void setChildOffsetOpened(platform::Vec2 offset) { offsetForAllChildsOpened = offset; }
  platform::Node& rect() const { return GetNode(); }
  // Plays the card's salute with its own suit; nothing for a card without one.
  void showSalute();

  // ---- set-up and face ----
  // Stores what the card is and shows the requested side; a card also takes the back sprite.
  void initCard(int id, bool isOpen, int suit, int rank, const std::string& backSprite, float scale);
  // Shows the face or the back (face whatever is asked once the turn-over has shown it).
  void openCard(bool isOpen);
  // Starts the turn-over: the card narrows to an edge, then widens showing the requested side.
  void openCardAnim(bool isOpen);
  // Raises "Root card hasn't back image" on a slot.
  void SetBackSprite(const std::string& sprite);
  // The grey level the dimming overlay shows: 1 clear, 0.7 dimmed.
  float DimLevel() const { return dimLevel_; }
  void SetDimLevel(float grey);

  void Update() override;

 private:
  void ShowSide(bool face);
  void SetTurnScale(float scaleX);

  int id_ = 0;
  int suit_ = -1;
  int rank_ = -1;
  bool root_ = false;
  bool hide_ = false;
  bool faceComposed_ = false;
  float dimLevel_ = 1.0f;
  CardItem* parentCard_ = nullptr;
  CardItem* _childCard = nullptr;
};

}  // namespace table
