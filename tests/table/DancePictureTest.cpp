#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DanceFixture.h"
#include "backends/headless/HeadlessHost.h"
#include "platform/scene/Node.h"
#include "storage/art/GameArt.h"

namespace table::testing {
namespace {

class DancePictureTest : public DanceFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The canvas rect the dance cards cover together.
  platform::Rect CardsBox() const {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (platform::Node* card : Manager().cardObj) {
      const platform::Rect r = card->WorldRect();
      left = std::min(left, r.Left());
      right = std::max(right, r.Right());
      bottom = std::min(bottom, r.Bottom());
      top = std::max(top, r.Top());
    }
    return {left, bottom, right - left, top - bottom};
  }
  void Save(backends::HeadlessHost& host, const std::string& phase) {
    host.Render();
    const std::string file = std::string("dance_") + phase + (GetParam() ? "_portrait" : "_landscape") + ".png";
    EXPECT_TRUE(host.SavePng(test_support::OutputFolder() / file));
  }
};

// The dance of figure 4 (a star inside the window's perimeter) at its three phases: gathering on
// the tracks, circling, flying off. While circling the figure fills the window and no card leaves
// it; on the way out the cards spread past its edges.
TEST_P(DancePictureTest, FillsTheWindowAtEachPhase) {
  const bool portrait = GetParam();
  storage::art::RegisterGameArt(world->Sprites(), storage::ImageSettings::instance());
  backends::HeadlessHost host(*world, portrait ? 720 : 1280, portrait ? 1280 : 720);
  world->SetOrientation(portrait ? platform::Orientation::Portrait : platform::Orientation::Landscape);
  view->ApplyOrientationLayout(portrait);
  Deal(617);
  StartDance(4);
  const platform::Vec2 window = world->CanvasSize();
  const platform::Rect screen{-window.x / 2, -window.y / 2, window.x, window.y};

  world->Advance(1.4);
  ASSERT_TRUE(Manager().isWakingDeck);
  Save(host, "wakeup");

  world->Advance(11.0);
  ASSERT_TRUE(Manager().isCircleAnimate);
  Save(host, "circle");
  const platform::Rect box = CardsBox();
  EXPECT_GE(box.Left(), screen.Left());
  EXPECT_LE(box.Right(), screen.Right());
  EXPECT_GE(box.Bottom(), screen.Bottom());
  EXPECT_LE(box.Top(), screen.Top());
  EXPECT_GT(box.width, 0.8f * window.x);
  EXPECT_GT(box.height, 0.8f * window.y);

  RunUntil([this] { return Manager().isOutsideFlying; });
  world->Advance(0.3);
  ASSERT_TRUE(Manager().isOutsideFlying);
  Save(host, "flyout");
  const platform::Rect out = CardsBox();
  EXPECT_TRUE(out.Left() < screen.Left() || out.Right() > screen.Right() || out.Bottom() < screen.Bottom() ||
              out.Top() > screen.Top());
}

INSTANTIATE_TEST_SUITE_P(Table, DancePictureTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Portrait" : "Landscape"); });

}  // namespace
}  // namespace table::testing
