#pragma once

#include "platform/world/Behaviour.h"

namespace platform {
class Node;
}

namespace services::orientation {

// Every frame, the least width of its element: 1200 upright, 1700 on its side. The scene has no
// layout pass of its own, so the element (its node) takes that width.
class LayoutResolution : public platform::Behaviour {
 public:
  static constexpr float kPortraitWidth = 1200.0f;
  static constexpr float kLandscapeWidth = 1700.0f;

  platform::Node* layoutElement = nullptr;

  void Update() override;
};

}  // namespace services::orientation
