#pragma once

namespace control {

// A periodic alarm: it rings when the time gathered since the last ring is past the alarm time.
// The overshoot is dropped, so a period is never shorter than the alarm.
class Timer {
 public:
  explicit Timer(float time) : alarmTime(time) {}

  bool Tick(float dt) {
    currentTime += dt;
    if (currentTime > alarmTime) {
      currentTime = 0.0f;
      return true;
    }
    return false;
  }
  void Clear() { currentTime = 0.0f; }

  float alarmTime;
  float currentTime = 0.0f;
};

}  // namespace control
