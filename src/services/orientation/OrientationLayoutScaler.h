#pragma once

#include "platform/world/Behaviour.h"

namespace platform {
class Node;
}

namespace services::orientation {

// At start, with r the screen's shorter side over its longer one: `port` moves to
// (0, 0.5 x its width / r) and `land` becomes as wide as its height / r.
class OrientationLayoutScaler : public platform::Behaviour {
 public:
  platform::Node* port = nullptr;
  platform::Node* land = nullptr;

  void Start() override;
};

}  // namespace services::orientation
