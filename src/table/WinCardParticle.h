#pragma once

#include <string_view>

#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"

namespace platform {
class Random;
}

namespace table {

// One card of the waterfall: thrown sideways from its spawn point, it falls, bounces on the
// window's bottom edge and is gone after its life.
class WinCardParticle : public platform::Behaviour {
 public:
  static constexpr float kGravity = -3200.0f;
  static constexpr float kBounce = 0.72f;

  float life = 3.0f;
  // The source of the throw's spread; the shared one when absent.
  platform::Random* random = nullptr;

  // Starts the arc: "Right" throws the card to the right, "Left" to the left. False, the card
  // staying still, for any other state.
  bool ArcAnims(std::string_view state);

  platform::Vec2 Velocity() const { return velocity_; }
  bool IsFlying() const { return flying_; }

  void Update() override;

 private:
  platform::Vec2 velocity_{};
  float age_ = 0.0f;
  bool flying_ = false;
};

}  // namespace table
