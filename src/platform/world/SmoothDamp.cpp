/*
 * Moves a number or a vector one step toward a target, like a spring that settles without
 * swinging. The remaining distance and the velocity both shrink by DampFactor, and the new
 * velocity goes back through the reference. The caller keeps that variable between steps, or the
 * motion loses its momentum.
 */
#include "platform/world/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kMinSmoothTime = 0.0001f;

// Approximates e^-x. For x >= 0 the result stays between 0 and 1, so a long step can't blow up: x
// = 1 gives 1 / 2.715, about 0.368.
float DampFactor(float omega, float deltaTime) {
  const float x = omega * deltaTime;
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;  // the overshoot guard would divide by it
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float exp = DampFactor(omega, deltaTime);
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float originalTo = target;
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Equal sides mean the target was passed: from 0 toward 10, an output of 10.2 gives true == true
  // and snaps to 10 with zero velocity.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float exp = DampFactor(omega, deltaTime);
  const float maxChange = maxSpeed * smoothTime;
  Vec3 change = current - target;
  const Vec3 originalTo = target;
  const float sqrLength = change.SqrLength();
  // Scaling the whole vector keeps its direction, which a clamp per axis would bend.
  if (sqrLength > maxChange * maxChange) change = change * (maxChange / std::sqrt(sqrLength));
  target = current - change;
  const Vec3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * exp;
  Vec3 output = target + (change + temp) * exp;
  if ((originalTo - current).Dot(output - originalTo) > 0.0f) {
    output = originalTo;
    velocity = (output - originalTo) * (1.0f / deltaTime);
  }
  return output;
}

}  // namespace platform
