#pragma once

#include <functional>

#include "platform/input/PointerEvent.h"
#include "platform/world/Behaviour.h"

namespace table {

class CardItem;
class ICardItemActions;

// Turns the pointer events of one card into its gestures: press, tap, drag and drop.
class CardTouchHandler : public platform::Behaviour, public platform::IPointerHandler {
 public:
  bool draggable = true;
  CardItem* targetCard = nullptr;
  ICardItemActions* view = nullptr;
  // A press began on this card and no drag has started since.
  bool pressedIn = false;
  // Told before anything else on every pointer event but the click.
  std::function<void()> onActivity;
  // Unlocks what can always be picked up (a column's top card, free-cell cards) at a press.
  std::function<void(CardItem*)> unlockHideCard;

  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;
  void OnPointerClick(const platform::PointerEvent& event) override;
  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event) override;

 private:
  void ReportActivity() const;
  bool Locked() const;
  // A drag reported to the view is seen through to its drop, even if the card is locked on the
  // way (the dimming is re-evaluated as other cards land), so the card is never left in mid-air.
  bool dragReported_ = false;
};

}  // namespace table
