#pragma once

#include <functional>

#include "platform/world/Behaviour.h"
#include "services/orientation/VerticalSubscription.h"

namespace platform {
class LayoutElement;
}

namespace ui {

// Gives the menu's two areas the least heights of the orientation: the logo area 1000 and the
// buttons 1000 upright, 600 and 550 on the side. It follows every change the orientation
// handler announces, then has the menu laid out again.
class SmartOrientationMainMenu : public platform::Behaviour {
 public:
  static constexpr float kPortraitHeight = 1000.0f;
  static constexpr float kPortraitButtonsHeight = 1000.0f;
  static constexpr float kLandscapeHeight = 600.0f;
  static constexpr float kLandscapeButtonsHeight = 550.0f;

  SmartOrientationMainMenu(platform::LayoutElement* element, platform::LayoutElement* buttons,
                           std::function<void()> relayout)
      : layoutElement(element), layoutElementButtons(buttons), relayout_(std::move(relayout)) {}

  platform::LayoutElement* layoutElement = nullptr;
  platform::LayoutElement* layoutElementButtons = nullptr;

  // Subscribes to the handler of this world and applies its flag at once; without a handler the
  // world's own orientation is the answer.
  void Awake() override;
  void OnDestroy() override { subscription_.Reset(); }
  void OnVerticalOrientationChanged(bool vertical);

 private:
  std::function<void()> relayout_;
  services::orientation::VerticalSubscription subscription_;
};

}  // namespace ui
