#pragma once

#include "platform/scene/Geometry.h"

namespace table {

// One dance card's straight flight from where it stands to its track's first point.
class DancerCard {
 public:
  bool isFlyingToStart = false;
  platform::Vec2 fromStartPosition{};
  platform::Vec2 toStartPosition{};
  float totalTimeStartFlying = 0.0f;
  float currentTimeStartFlying = 0.0f;

  bool IsSleep() const { return !isFlyingToStart; }
  void SetFlyToStart(platform::Vec2 from, platform::Vec2 to, float total);
  // Advances the flight by dt and returns where the card now is; the flight ends on arrival.
  // Raises "Flying mode is not activated." when the card is not flying.
  platform::Vec2 NextFrameToStart(float dt);
};

}  // namespace table
