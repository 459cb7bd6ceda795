#pragma once

#include "platform/world/Behaviour.h"

namespace platform {
class LayoutElement;
}

namespace services::orientation {

// Every frame, the least width of its layout element: 1200 upright, 1700 on its side. Without an
// element of its own it takes the one on its node, made there on first use. The element's node
// is laid out at once, as no layout pass runs over it every frame.
class LayoutResolution : public platform::Behaviour {
 public:
  static constexpr float kPortraitWidth = 1200.0f;
  static constexpr float kLandscapeWidth = 1700.0f;

  platform::LayoutElement* layoutElement = nullptr;

  void Update() override;
};

}  // namespace services::orientation
