#pragma once

#include <functional>

#include "platform/Device.h"
#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"

namespace services::orientation {

// Moves its element away from a screen cut-out: down by what the safe area lacks of the screen's
// height when tall, aside by what it lacks of the width when wide. On the desktop the safe area
// is the whole window, so the element stays where it is.
class ScreenSafeHelper : public platform::Behaviour {
 public:
  bool tallScreen = false;
  bool wideScreen = false;
  float ratio = 1.0f;
  float addDistanceAndroid = 0.0f;
  float valueAndroid = 0.0f;
  double waitTime = 0.0;
  bool useUpdate = false;
  platform::Vec2 originPosition;
  // The device's safe area in screen pixels; by default the whole screen of the world.
  std::function<platform::ScreenRect()> safeArea;

  void Start() override;
  void Update() override;

  platform::Vec2 GetTallScreenSafe();
  platform::Vec2 GetWideScreenSafe() const;

 private:
  float Divisor() const;
  platform::ScreenRect SafeArea() const;
  void ApplyPosition();
  bool started_ = false;
  bool lastVertical_ = false;
};

}  // namespace services::orientation
