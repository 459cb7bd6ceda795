/*
 * Counts a wait down by frame time, lets one step through when it runs out, then refills it for
 * the current speed.
 */
#include "control/replay/ReplayPacing.h"

namespace control {
namespace {

double IntervalOf(table::Speed speed) {
  switch (speed) {
    case table::Speed::Solution2x:
      return ReplayPacing::kInterval / 2;
    case table::Speed::Solution3x:
      return ReplayPacing::kInterval / 3;
    default:
      return ReplayPacing::kInterval;
  }
}

}  // namespace

void ReplayPacing::Play(table::Speed speed) {
  if (!playing_) wait_ = 0.0;
  playing_ = true;
  speed_ = speed;
  // A faster speed cuts a wait already begun: 0.5 s left at 1x becomes 0.2 s at 3x.
  if (wait_ > IntervalOf(speed)) wait_ = IntervalOf(speed);
}

bool ReplayPacing::Tick(double dt, bool tableStill) {
  if (!playing_ || !tableStill) return false;
  wait_ -= dt;
  if (wait_ > 0.0) return false;
  wait_ = IntervalOf(speed_);
  return true;
}

}  // namespace control
