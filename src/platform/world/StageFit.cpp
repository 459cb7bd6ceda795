/*
 * Shrinks one side of the window to the limit for the orientation and splits the spare pixels
 * between two bars; a window within the limit is returned whole.
 */
#include "platform/world/StageFit.h"

#include <algorithm>
#include <cmath>

namespace platform {

StageRect FitStage(int windowWidth, int windowHeight, Orientation orientation) {
  StageRect stage{0, 0, std::max(windowWidth, 0), std::max(windowHeight, 0)};
  if (stage.width == 0 || stage.height == 0) return stage;
  constexpr double kShort = World::kReferenceShort;
  constexpr double kLong = World::kReferenceLong;
  if (orientation == Orientation::Portrait) {
    // Width may be at most height * 9/16.
    const int widest = static_cast<int>(std::floor(stage.height * kShort / kLong));
    // A 1920 x 1080 window gives widest = 607 and x = 656; an odd spare pixel goes to the right
    // bar.
    if (stage.width > widest) {
      stage.x = (stage.width - widest) / 2;
      stage.width = std::max(1, widest);
    }
  } else {
    // Height may be at most width * 3/4.
    const int tallest = static_cast<int>(std::floor(stage.width / kNarrowestLandscapeAspect));
    if (stage.height > tallest) {
      stage.y = (stage.height - tallest) / 2;
      // Rounding down can reach 0 in a tiny window; one pixel keeps the stage from being empty.
      stage.height = std::max(1, tallest);
    }
  }
  return stage;
}

}  // namespace platform
