/*
 * Checks where FitStage puts the stage in windows of many shapes, each a row of one table. The
 * resulting size is then given to a World, to see that its canvas still covers the reference
 * canvas.
 */
#include <gtest/gtest.h>

#include "platform/world/StageFit.h"

namespace platform {
namespace {

// One window and the stage expected in it. The name becomes part of the test's name, so it must be
// unique and keep to letters, digits and underscores.
struct FitCase {
  const char* name;
  int width;
  int height;
  Orientation orientation;
  StageRect expected;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class StageFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(StageFitTest, TheCanvasShowsWholeAndCentred) {
  const FitCase& c = GetParam();
  const StageRect stage = FitStage(c.width, c.height, c.orientation);
  // For example, a portrait stage in a 1920 by 1080 window is 1080 * 9 / 16 = 607.5 wide, cut to
  // 607, and starts at (1920 - 607) / 2, cut to 656.
  EXPECT_EQ(stage, c.expected);
  // Whatever the window, the canvas on the stage is never smaller than the reference canvas, and
  // a landscape one never taller than 4:3 allows.
  if (stage.width > 0 && stage.height > 0) {
    World world;
    world.SetOrientation(c.orientation);
    world.SetScreenSize(stage.width, stage.height);
    // Half a unit of slack, since cutting the stage to whole pixels shifts its proportions
    // slightly.
    EXPECT_GE(world.CanvasSize().x + 0.5f, world.ReferenceSize().x);
    EXPECT_GE(world.CanvasSize().y + 0.5f, world.ReferenceSize().y);
    if (c.orientation == Orientation::Landscape) {
      EXPECT_LE(world.CanvasSize().y, 1920.5f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StageFitTest,
    ::testing::Values(
        FitCase{"portrait_exact", 900, 1600, Orientation::Portrait, {0, 0, 900, 1600}},
        FitCase{"portrait_taller_keeps_all", 500, 1600, Orientation::Portrait, {0, 0, 500, 1600}},
        FitCase{"portrait_wide_gets_side_bars", 1600, 1600, Orientation::Portrait, {350, 0, 900, 1600}},
        FitCase{"portrait_on_landscape_window", 1920, 1080, Orientation::Portrait, {656, 0, 607, 1080}},
        FitCase{"portrait_odd_pixels_round_down", 519, 921, Orientation::Portrait, {0, 0, 518, 921}},
        FitCase{"landscape_exact", 1600, 900, Orientation::Landscape, {0, 0, 1600, 900}},
        FitCase{"landscape_wider_keeps_all", 2400, 900, Orientation::Landscape, {0, 0, 2400, 900}},
        FitCase{"landscape_16_10_keeps_all", 1280, 800, Orientation::Landscape, {0, 0, 1280, 800}},
        FitCase{"landscape_4_3_keeps_all", 1024, 768, Orientation::Landscape, {0, 0, 1024, 768}},
        FitCase{"landscape_square_gets_bars_above", 1600, 1600, Orientation::Landscape, {0, 200, 1600, 1200}},
        FitCase{"landscape_on_portrait_window", 1080, 1920, Orientation::Landscape, {0, 555, 1080, 810}},
        FitCase{"empty_window", 0, 0, Orientation::Portrait, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
