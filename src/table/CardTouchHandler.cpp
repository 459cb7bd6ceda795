#include "table/CardTouchHandler.h"

#include "table/CardItem.h"
#include "table/ICardItemActions.h"

namespace table {

void CardTouchHandler::ReportActivity() const {
  if (onActivity) onActivity();
}

bool CardTouchHandler::Locked() const { return targetCard == nullptr || targetCard->Hide(); }

void CardTouchHandler::OnPointerDown(const platform::PointerEvent& /*event*/) {
  ReportActivity();
  // A press the event system dropped (focus lost) never ended its drag.
  dragReported_ = false;
  if (unlockHideCard) unlockHideCard(targetCard);
  if (Locked() || view == nullptr) return;
  view->pressByCard(targetCard);
  pressedIn = true;
}

void CardTouchHandler::OnPointerUp(const platform::PointerEvent& /*event*/) {
  ReportActivity();
  if (!pressedIn) return;
  pressedIn = false;
  if (view) view->clickByCard(targetCard);
}

void CardTouchHandler::OnPointerClick(const platform::PointerEvent& /*event*/) {}

void CardTouchHandler::OnBeginDrag(const platform::PointerEvent& /*event*/) {
  ReportActivity();
  if (Locked()) return;
  // The gesture is a drag now, so its release is no tap.
  pressedIn = false;
  if (!draggable || view == nullptr) return;
  view->startDragCard(targetCard);
  dragReported_ = true;
}

void CardTouchHandler::OnDrag(const platform::PointerEvent& event) {
  ReportActivity();
  if (!dragReported_ || !draggable || view == nullptr) return;
  view->dragCard({event.screenPosition.x, event.screenPosition.y, 0.0f});
}

void CardTouchHandler::OnEndDrag(const platform::PointerEvent& /*event*/) {
  if (!dragReported_ || !draggable || view == nullptr) return;
  dragReported_ = false;
  view->endDragCard(targetCard);
}

}  // namespace table
