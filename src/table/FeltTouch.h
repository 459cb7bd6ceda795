#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"

namespace table {

class SolitaireStageViewHelperClass;

// The felt under the cards takes the presses that miss every card: a press anywhere on the table
// stops the hint blinking and starts the clock, as one on a card does.
class FeltTouch : public platform::Component, public platform::IPointerHandler {
 public:
  explicit FeltTouch(SolitaireStageViewHelperClass& view) : view_(view) {}

  void OnPointerDown(const platform::PointerEvent& event) override;

 private:
  SolitaireStageViewHelperClass& view_;
};

}  // namespace table
