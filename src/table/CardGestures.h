#pragma once

#include <vector>

#include "platform/scene/Geometry.h"
#include "platform/world/Routine.h"

namespace table {

class CardItem;
class SolitaireStageViewHelperClass;

// The card gestures of the table view: press, tap, drag and drop, the drop targets, and the
// loop of automatic completion. The view owns it and keeps the state it works on.
class CardGestures {
 public:
  explicit CardGestures(SolitaireStageViewHelperClass& view) : view_(view) {}

  // A column's top card and every card in a shown free cell can always be picked up.
  void UnlockHideCard(CardItem* card);

  void pressByCard(CardItem* card);
  void clickByCard(CardItem* card);
  void startDragCard(CardItem* card);
  void dragCard(platform::Vec3 screenPosition);
  void endDragCard(CardItem* card);

  // Ids of the piles within reach of the card, nearest first.
  std::vector<int> getNearestCards(const CardItem* card) const;

  void ActiveAutoMoveCard();

  void ReportActivity() const;

 private:
  // Taps and drags leave a card alone while this holds.
  static bool Untouchable(const CardItem* card);
  static bool RunIsMarked(const CardItem* card);
  platform::Routine AutoMoveLoop();
  void FillAutoMoveList();

  SolitaireStageViewHelperClass& view_;
  platform::RoutineId autoMoveRoutine_ = 0;
};

}  // namespace table
