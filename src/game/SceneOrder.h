#pragma once

#include "platform/world/Behaviour.h"

namespace game {

// The HUD puts itself behind the table on its first frame, but the table's felt covers the
// whole canvas; on its own first frame (after the HUD's) this moves the felt to the very back so
// the HUD's bars and buttons show over it and under the cards.
class SceneOrder : public platform::Behaviour {
 public:
  explicit SceneOrder(platform::Node* felt) : felt_(felt) {}
  void Start() override;

 private:
  platform::Node* felt_;
};

}  // namespace game
