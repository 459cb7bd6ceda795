#pragma once

#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"

namespace services::orientation {

// Picks the reference resolution of a canvas's scaler for large and square-ish screens: at start
// for every orientation, or every frame by the orientation with `onlyLandscape`.
class ResolutionTablet : public platform::Behaviour {
 public:
  static constexpr float kLargeSide = 1500.0f;
  static constexpr float kTabletRatio = 1.5f;

  platform::Vec2 resolution{1500.0f, 1500.0f};
  platform::Vec2 resolutionTablet{1500.0f, 1500.0f};
  bool onlyLandscape = false;
  // The scaler's reference resolution, as this sets it; its value at start is kept.
  platform::Vec2 referenceResolution{1440.0f, 2560.0f};
  platform::Vec2 orginResolution;

  void Start() override;
  void Update() override;

 private:
  // Longer screen side over the shorter one, and the longer side.
  float Ratio() const;
  float LongerSide() const;
};

}  // namespace services::orientation
