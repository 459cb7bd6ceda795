/*
 * Turns the stored speed number into a MotionSpeed, and that into a factor for durations.
 */
#include "storage/MotionSpeed.h"

#include "storage/GameSettings.h"

namespace storage {

// A plain cast would let an unknown number through; here 7 becomes Normal.
MotionSpeed MotionSpeedOf(int stored) {
  switch (stored) {
  case static_cast<int>(MotionSpeed::Off):
    return MotionSpeed::Off;
  case static_cast<int>(MotionSpeed::Fast):
    return MotionSpeed::Fast;
  case static_cast<int>(MotionSpeed::Slow):
    return MotionSpeed::Slow;
  default:
    return MotionSpeed::Normal;
  }
}

// The factor multiplies time, not speed: 0.4 s becomes 0.2 s at Fast and 0.8 s at Slow.
float MotionTimeScale(MotionSpeed speed) {
  switch (speed) {
  case MotionSpeed::Off:
    return 0.0f;
  case MotionSpeed::Fast:
    return 0.5f;
  case MotionSpeed::Slow:
    return 2.0f;
  case MotionSpeed::Normal:
    break;
  }
  return 1.0f;
}

MotionSpeed ChosenMotionSpeed() {
  return MotionSpeedOf(GameSettings::instance().motionSpeed);
}

float ChosenMotionTimeScale() { return MotionTimeScale(ChosenMotionSpeed()); }

} // namespace storage
