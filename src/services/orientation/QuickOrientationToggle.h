#pragma once

#include "platform/world/Behaviour.h"

namespace platform {
class Node;
}

namespace services::orientation {

// At start, shows `portrait` and hides `landscape` when the wanted orientation is upright (1 or
// 2), else the reverse.
class QuickOrientationToggle : public platform::Behaviour {
 public:
  platform::Node* portrait = nullptr;
  platform::Node* landscape = nullptr;

  void Start() override;
};

}  // namespace services::orientation
