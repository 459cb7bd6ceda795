/*
 * Start saves the configured reference resolution before either method overwrites it, and Update
 * returns to that copy when upright. Both choose by the ratio of the screen's sides, so the choice
 * doesn't depend on how the screen is turned.
 */
#include "services/orientation/ResolutionTablet.h"

#include <algorithm>

#include "platform/world/World.h"
#include "services/orientation/DeviceOrientationHandler.h"

namespace services::orientation {

float ResolutionTablet::LongerSide() const {
  const platform::World* world = GetWorld();
  return world ? static_cast<float>(std::max(world->ScreenWidth(), world->ScreenHeight())) : 0.0f;
}

float ResolutionTablet::Ratio() const {
  const platform::World* world = GetWorld();
  const float shorter = world ? static_cast<float>(std::min(world->ScreenWidth(), world->ScreenHeight())) : 0.0f;
  // A missing world or a zero side gives 1, which counts as a tablet.
  return shorter > 0.0f ? LongerSide() / shorter : 1.0f;
}

void ResolutionTablet::Start() {
  orginResolution = referenceResolution;
  if (LongerSide() >= kLargeSide && !onlyLandscape) {
    // 2048 by 1536 gives 1.33 and takes the tablet resolution; 2560 by 1440 gives 1.78 and takes
    // the other.
    referenceResolution = Ratio() <= kTabletRatio ? resolutionTablet : resolution;
  }
}

void ResolutionTablet::Update() {
  if (!onlyLandscape) return;
  const DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  const bool vertical = handler != nullptr && handler->GetWorld() == GetWorld() && handler->isVertical;
  if (vertical) {
    referenceResolution = orginResolution;
  } else {
    referenceResolution = Ratio() <= kTabletRatio ? resolutionTablet : resolution;
  }
}

}  // namespace services::orientation
