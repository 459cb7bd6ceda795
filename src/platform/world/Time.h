#pragma once

#include <cstdint>

namespace platform {

// The frame clock as game code reads it. The world writes the frame values; game code may set
// timeScale, targetFrameRate and fixedDeltaTime.
struct Time {
  double deltaTime = 0.0;          // scaled duration of the current frame
  double unscaledDeltaTime = 0.0;  // the same without the time scale
  double timeScale = 1.0;          // 0 pauses scaled time (waits, tweens, FixedUpdate)
  double time = 0.0;               // scaled seconds since the world started
  double unscaledTime = 0.0;       // unscaled seconds since the world started
  double realtimeSinceStartup = 0.0;  // from the world's clock, not held by the time scale
  std::int64_t frameCount = 0;     // frames run so far; the current frame's number while it runs
  int targetFrameRate = 60;        // the window host paces frames by it; <= 0 means unpaced
  double fixedDeltaTime = 0.02;    // step of FixedUpdate
};

}  // namespace platform
