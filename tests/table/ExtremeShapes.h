#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/world/StageFit.h"
#include "platform/world/World.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace table::testing {

// A window size, named for the pictures a test keeps.
struct Shape {
  const char* name;
  int width;
  int height;
};

// The smallest and the largest cards the layout makes, in both orientations: where a look that
// reads at one size can fail at another.
inline auto ExtremeShapes() {
  return ::testing::Values(Shape{"landscape_smallest_800x600", 800, 600}, Shape{"landscape_largest_3840x2160", 3840, 2160},
                           Shape{"portrait_smallest_540x960", 540, 960}, Shape{"portrait_largest_2160x3840", 2160, 3840});
}

inline std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) { return info.param.name; }

// Fits the stage to the window as the game does and lays the table out for it.
inline void FitTable(platform::World& world, SolitaireStageViewHelperClass& view, const Shape& s) {
  const auto orientation = s.width > s.height ? platform::Orientation::Landscape : platform::Orientation::Portrait;
  const platform::StageRect stage = platform::FitStage(s.width, s.height, orientation);
  world.SetScreenSize(stage.width, stage.height);
  view.ApplyOrientationLayout(view.IsPortrait());
}

}  // namespace table::testing
