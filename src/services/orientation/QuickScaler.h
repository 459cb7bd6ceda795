#pragma once

#include "platform/world/Behaviour.h"
#include "services/orientation/VerticalSubscription.h"

namespace platform {
class Node;
}

namespace services::orientation {

// Gives an element the uniform scale of the orientation (and, upright, of a tablet) at start and
// on every change of the vertical flag while enabled. `rect` is scaled, else `trans`; with
// neither it does nothing.
class QuickScaler : public platform::Behaviour {
 public:
  platform::Node* rect = nullptr;
  platform::Node* trans = nullptr;
  float portraitScale = 1.0f;
  float portraitScaleIpad = 1.0f;
  float landscaleScale = 1.0f;

  void Start() override;
  void OnDestroy() override { subscription_.Reset(); }
  void Apply(bool vert);

 private:
  VerticalSubscription subscription_;
};

}  // namespace services::orientation
