#pragma once

#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"

namespace table {

class CardItem;

// The short sideways shake that answers an impossible move.
class CardShakerAnim : public platform::Behaviour {
 public:
  platform::Vec2 originOffset{};
  CardItem* card = nullptr;
  bool shake = false;
  float time = 0.15f;
  float speed = 50.0f;
  float amount = 20.0f;
  float timer = 0.0f;

  void Shake();
  void Update() override;
};

}  // namespace table
