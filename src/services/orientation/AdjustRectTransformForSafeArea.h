#pragma once

#include <functional>
#include <vector>

#include "platform/Device.h"
#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"

namespace services::orientation {

// Fits a panel (the node it is on, stretched over its parent) to the safe area and keeps room for
// an advertising banner below it. The screen class comes from its shape: tablet (ratio up to
// ratioTablet), exactly 2, longer than 2, or a usual phone. The desktop shows no banner, so the
// banner heights are 0 unless the scene says otherwise, and its safe area is the whole window.
class AdjustRectTransformForSafeArea : public platform::Behaviour {
 public:
  float ratio = 1.0f;
  float ratioTablet = 1.5f;
  float bannerHeightTable = 0.0f;
  float bannerHeightLarge2 = 0.0f;
  float bannerHeightMobile = 0.0f;
  // (addWidthScreenRatioTablet, addHeightcreenRatioTablet) and the like for the other classes.
  platform::Vec2 addScreenRatioTablet{};
  platform::Vec2 addOffSetMaxTablet{};
  platform::Vec2 addOffSetMinTablet{};
  platform::Vec2 addScreenLarge2{};
  platform::Vec2 addOffSetMaxLarge2{};
  platform::Vec2 addOffSetMinLarge2{};
  platform::Vec2 addScreenEqual2{};
  platform::Vec2 addOffSetMaxEqual2{};
  platform::Vec2 addOffSetMinEqual2{};
  // (addWidthScreenNormal, addHeightScreenNormal), multiplied by the screen's ratio.
  platform::Vec2 addScreenNormal{};
  platform::Vec2 originOffSetMax{};
  platform::Vec2 originOffSetMin{};
  std::vector<platform::ScreenRect> cutouts;
  // The device's safe area in screen pixels; by default the whole screen of the world.
  std::function<platform::ScreenRect()> safeArea;

  // Chosen at start.
  float widthScreenSafe = 0.0f;
  float heightScreenSafe = 0.0f;
  float bannerHeight = 0.0f;
  platform::Vec2 offSetMax{};
  platform::Vec2 offSetMin{};

  void Start() override;
  void Update() override;

  // The panel's edges against its parent's: lower-left and upper-right offsets.
  platform::Vec2 OffsetMin() const { return offsetMin_; }
  platform::Vec2 OffsetMax() const { return offsetMax_; }

 private:
  void SetOffsets(platform::Vec2 min, platform::Vec2 max);
  platform::Vec2 offsetMin_{};
  platform::Vec2 offsetMax_{};
};

}  // namespace services::orientation
