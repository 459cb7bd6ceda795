#pragma once

#include <vector>

#include "platform/scene/Geometry.h"

namespace table {

class CardItem;
class IGestureTable;

// The card gestures of the table: press, tap, drag and drop, and the drop targets. The table
// keeps the state they work on; the gestures read it and ask for its changes.
class CardGestures {
 public:
  explicit CardGestures(IGestureTable& table) : table_(table) {}

  // A column's top card and every card in a shown free cell can always be picked up.
  void UnlockHideCard(CardItem* card) const;

  void pressByCard(CardItem* card);
  void clickByCard(CardItem* card);
  void startDragCard(CardItem* card);
  void dragCard(platform::Vec3 screenPosition);
  void endDragCard(CardItem* card);

  // Ids of the piles within reach of the card, nearest first.
  std::vector<int> getNearestCards(const CardItem* card) const;

  void ReportActivity() const;

 private:
  // Taps and drags leave a card alone while this holds.
  static bool Untouchable(const CardItem* card);

  IGestureTable& table_;
};

}  // namespace table
