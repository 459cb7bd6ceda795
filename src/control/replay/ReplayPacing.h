#pragma once

#include "table/Speed.h"

namespace control {

// When a replay that plays by itself takes its next step: one step per interval of its speed,
// counted only while the table is still, so a step never starts over the last one's motion.
class ReplayPacing {
 public:
  // Seconds between steps at 1x; 2x and 3x divide it.
  static constexpr double kInterval = 0.6;

  bool Playing() const { return playing_; }
  table::Speed Speed() const { return speed_; }
  // Starts (or goes on) playing at a speed; the first step comes at once.
  void Play(table::Speed speed);
  void Pause() { playing_ = false; }
  // Whether to step now, after dt seconds of a frame.
  bool Tick(double dt, bool tableStill);

 private:
  bool playing_ = false;
  table::Speed speed_ = table::Speed::Solution1x;
  double wait_ = 0.0;
};

}  // namespace control
