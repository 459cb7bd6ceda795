#pragma once

namespace SolitaireEngine {

// What the engine reads of one card view or pile base (slot) on the table, and the one change
// it makes to it (the lock). The table's card views implement it. Links are non-owning: the
// table owns every view.
class ICardView {
 public:
  virtual ~ICardView() = default;

  // Card id 1..52 for a card, the holder id for a slot.
  virtual int Id() const = 0;
  // 1..13 and 0..3 for a card; -1 for a slot.
  virtual int Rank() const = 0;
  virtual int Suit() const = 0;
  // The view is a pile base, not a card.
  virtual bool isRoot() const = 0;

  // A locked card is drawn dimmed and cannot be picked up.
  virtual bool Hide() const = 0;
  virtual void SetHide(bool hide) = 0;

  // The card lying on this one, and what this one lies on; nullptr when there is none.
  virtual ICardView* childCard() const = 0;
  virtual ICardView* parentCard() const = 0;

  bool hasChildCard() const { return childCard() != nullptr; }
  // This card plus every card lying on it, up to the top of the pile.
  int CountChildCard() const;
  // The top of the pile from this view upward; itself when nothing lies on it.
  const ICardView* getChildestCard() const;
  ICardView* getChildestCard();

  bool isRed() const { return Suit() == 0 || Suit() == 1; }
  bool isBlack() const { return Suit() == 2 || Suit() == 3; }
};

}  // namespace SolitaireEngine
