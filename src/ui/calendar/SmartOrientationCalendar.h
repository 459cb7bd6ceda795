#pragma once

#include "platform/world/Behaviour.h"

namespace platform {
class Node;
}

namespace ui {

// Shows the calendar's layout for the orientation: the portrait one when vertical; in landscape
// the wide one when the screen is at least 1.51 times as long as it is high, else the squarer
// tablet one. It follows every change the orientation handler announces, and fits the shown
// layout to the window as it now is.
class SmartOrientationCalendar : public platform::Behaviour {
 public:
  static constexpr float kWideAspect = 1.51f;

  SmartOrientationCalendar(platform::Node* portrait, platform::Node* landscape, platform::Node* landscapeIPad)
      : portraitLayout(portrait), landscapeLayout(landscape), landscapeLayoutiPad(landscapeIPad) {}

  platform::Node* portraitLayout = nullptr;
  platform::Node* landscapeLayout = nullptr;
  platform::Node* landscapeLayoutiPad = nullptr;

  void Awake() override;
  // A desktop window can change its aspect and stay landscape: that changes the layout too.
  void Update() override;
  void OnDestroy() override;
  void OnVerticalOrientationChanged(bool vertical);

 private:
  int subscription_ = 0;
  bool vertical_ = true;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
};

}  // namespace ui
