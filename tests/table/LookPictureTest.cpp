/*
 * Renders the dealt table in five looks and two window shapes, saves each picture, and checks that
 * a face-down card carries the colours of the chosen back. The expected colour comes from
 * rasterising the back's own SVG at the card's size on screen; the actual one is averaged from the
 * rendered pixels. Averages are compared instead of single pixels, so small differences in edges
 * and smoothing weigh little.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TableFixture.h"
#include "backends/headless/HeadlessHost.h"
#include "backends/render/SvgRasterizer.h"
#include "platform/world/StageFit.h"
#include "storage/art/GameArt.h"
#include "support/OutputPath.h"

namespace table::testing {
namespace {

struct Shape {
  const char* name;
  int width;
  int height;
  int look;  // the table, the back and (modulo their count) the face set of that index
};

struct Mean {
  int r = 0, g = 0, b = 0;
};

// The table in each of its five looks (table, back and a face set), with one card turned face
// down, at both window shapes: the pictures are kept to be looked at, and the back must show
// as its SVG file draws it.
class LookPictureTest : public TableFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  void Show() {
    const int look = GetParam().look;
    auto& settings = storage::GameSettings::instance();
    settings.visualPlayBackgroundSet = look;
    settings.visualCardBacksSet = look;
    // There may be fewer face sets than looks, so the index wraps: with three sets, look 4 takes
    // set 1.
    settings.visualCardFace = look % static_cast<int>(storage::ImageSettings::instance().cardFaceGroups.size());
    const Shape& s = GetParam();
    const auto orientation = s.width > s.height ? platform::Orientation::Landscape : platform::Orientation::Portrait;
    const platform::StageRect stage = platform::FitStage(s.width, s.height, orientation);
    world->SetScreenSize(stage.width, stage.height);
    view->ApplyOrientationLayout(view->IsPortrait());
    Deal(617);
    view->UpdateViewSettings();
    view->ChangeCardFace();
    Top(7)->firstOpenCard = false;
    Top(7)->openCard(false);
    world->Advance(2.0);
  }
};

// Averages every second pixel in both directions; right and bottom are excluded, and an empty area
// gives black instead of a division by zero.
Mean MeanOver(const backends::HeadlessHost& host, int left, int top, int right, int bottom) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = top; y < bottom; y += 2) {
    for (int x = left; x < right; x += 2, ++n) {
      const backends::Rgba8 p = host.PixelAt(x, y);
      r += p.r, g += p.g, b += p.b;
    }
  }
  return n ? Mean{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)} : Mean{};
}

// Averages the middle three quarters each way: a bitmap 160 wide is read from column 20 to 139.
// Both sides must be at least 2 pixels, or nothing is counted and n stays 0.
Mean MeanOf(const platform::Bitmap& bitmap) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = bitmap.height / 8; y < bitmap.height * 7 / 8; ++y) {
    for (int x = bitmap.width / 8; x < bitmap.width * 7 / 8; ++x, ++n) {
      const auto* p = &bitmap.rgba[static_cast<std::size_t>((y * bitmap.width + x) * 4)];
      r += p[0], g += p[1], b += p[2];
    }
  }
  return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

// Sums the three channel differences, 0 for equal colours and 765 at most: {10, 20, 30} against
// {15, 18, 40} gives 5 + 2 + 10 = 17.
int Distance(Mean a, Mean b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST_P(LookPictureTest, TheChosenBackShowsAsItsFileDraws) {
  const auto& images = storage::ImageSettings::instance();
  storage::art::RegisterGameArt(world->Sprites(), images);
  const int look = GetParam().look;
  Show();
  backends::HeadlessHost host(*world, world->ScreenWidth(), world->ScreenHeight());
  host.Render();
  ASSERT_TRUE(host.SavePng(test_support::OutputPath(std::string("looks/") + GetParam().name + ".png")));

  // The face-down card is the chosen back: its middle has the back file's colours.
  const platform::Rect card = Top(7)->GetNode().WorldRect();
  const platform::Vec2 a = world->CanvasToScreen({card.x, card.y});
  const platform::Vec2 b = world->CanvasToScreen({card.Right(), card.Top()});
  // Canvas y grows upwards and screen y downwards, so the corners swap their vertical order; min
  // and max put them right.
  const int left = static_cast<int>(std::min(a.x, b.x)), right = static_cast<int>(std::max(a.x, b.x));
  const int top = static_cast<int>(std::min(a.y, b.y)), bottom = static_cast<int>(std::max(a.y, b.y));
  const int w = right - left, h = bottom - top;
  ASSERT_GT(w, 40);
  const auto& back = *world->Sprites().Get(images.cardbackHiResolurion[static_cast<std::size_t>(look)]).Vector()->svg;
  // The same outer eighth is left out here as in MeanOf, so both averages cover the same part of
  // the card. The limit of 30 is for three channels together, about 10 each.
  EXPECT_LT(Distance(MeanOver(host, left + w / 8, top + h / 8, right - w / 8, bottom - h / 8),
                     MeanOf(backends::SvgRasterizer::Rasterize(back, w, h))),
            30);
}

// Names serve as test suffixes and as file names, so they must be unique and keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, LookPictureTest,
                         ::testing::Values(Shape{"table0_landscape_1920x1080", 1920, 1080, 0},
                                           Shape{"table1_landscape_1920x1080", 1920, 1080, 1},
                                           Shape{"table2_landscape_1920x1080", 1920, 1080, 2},
                                           Shape{"table3_landscape_1920x1080", 1920, 1080, 3},
                                           Shape{"table4_landscape_1920x1080", 1920, 1080, 4},
                                           Shape{"table0_portrait_1080x1920", 1080, 1920, 0},
                                           Shape{"table1_portrait_1080x1920", 1080, 1920, 1},
                                           Shape{"table2_portrait_1080x1920", 1080, 1920, 2},
                                           Shape{"table3_portrait_1080x1920", 1080, 1920, 3},
                                           Shape{"table4_portrait_1080x1920", 1080, 1920, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace table::testing
