/*
 * Moves a card at even speed along a straight line. SetFlyToStart sets up the flight, and
 * NextFrameToStart advances its clock and clears the flag on arrival, after which another step
 * needs a new SetFlyToStart.
 */
#include "table/DancerCard.h"

#include <algorithm>
#include <stdexcept>

namespace table {

void DancerCard::SetFlyToStart(platform::Vec2 from, platform::Vec2 to, float total) {
  fromStartPosition = from;
  toStartPosition = to;
  totalTimeStartFlying = total;
  currentTimeStartFlying = 0.0f;
  isFlyingToStart = true;
}

platform::Vec2 DancerCard::NextFrameToStart(float dt) {
  if (!isFlyingToStart) throw std::logic_error("Flying mode is not activated.");
  currentTimeStartFlying += dt;
  if (currentTimeStartFlying >= totalTimeStartFlying) {
    currentTimeStartFlying = totalTimeStartFlying;
    isFlyingToStart = false;
  }
  // A total of zero arrives on the first step, without a division by zero.
  const float f = totalTimeStartFlying > 0.0f ? std::clamp(currentTimeStartFlying / totalTimeStartFlying, 0.0f, 1.0f) : 1.0f;
  return fromStartPosition + (toStartPosition - fromStartPosition) * f;
}

}  // namespace table
