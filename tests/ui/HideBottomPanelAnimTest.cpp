/*
 * Runs a sliding panel in a bare world, without a HUD, and checks where it stands at chosen
 * moments. The fixture opens it at y 1280 with the closed anchor at -1280 and lets it settle; the
 * tests then call ShowPanel and step the clock. A callback counts the openings.
 */
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "ui/hud/HideBottomPanelAnim.h"

namespace ui {
namespace {

// A panel whose way runs the whole canvas height (2560 units in portrait), so a slide takes the
// longest it may: half a second.
class HideBottomPanelAnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetScreenSize(720, 1280);
    node = world.Root().CreateChild("Panel");
    panel = node->AddComponent<HideBottomPanelAnim>(platform::Vec2{0, 1280}, platform::Vec2{0, -1280});
    panel->onOpening = [this] { ++openings; };
    // The panel takes its place only after 0.02 s, so the tests start once that has happened.
    world.Advance(0.1);
  }
  float Y() const { return node->LocalPosition().y; }

  platform::World world;
  platform::Node* node = nullptr;
  HideBottomPanelAnim* panel = nullptr;
  int openings = 0;
};

TEST_F(HideBottomPanelAnimTest, StartsOnTheAnchorOfItsState) {
  EXPECT_FLOAT_EQ(Y(), 1280.0f);
  platform::Node* other = world.Root().CreateChild("Closed");
  auto* closed = other->AddComponent<HideBottomPanelAnim>(platform::Vec2{0, 100}, platform::Vec2{0, -100});
  // Set before the first frame, because the first placement picks the anchor by this state.
  closed->is_open = false;
  world.RunFrame(0.01);
  EXPECT_FLOAT_EQ(other->LocalPosition().y, 0.0f) << "placed only after 0.02 s";
  world.Advance(0.05);
  EXPECT_FLOAT_EQ(other->LocalPosition().y, -100.0f);
}

TEST_F(HideBottomPanelAnimTest, SlidesAtTwiceTheScreenHeightPerSecondAndSnaps) {
  panel->ShowPanel(false);
  EXPECT_EQ(openings, 0) << "only opening re-applies the table's look";
  world.Advance(0.25);
  // At 5120 units a second, 0.25 s covers 1280 units, from 1280 down to 0. The tolerance of 90 is
  // less than 0.02 s of travel.
  EXPECT_NEAR(Y(), 0.0f, 90.0f);
  EXPECT_TRUE(panel->anim);
  world.Advance(0.3);
  EXPECT_FLOAT_EQ(Y(), -1280.0f);
  EXPECT_FALSE(panel->anim);
  panel->ShowPanel(true);
  EXPECT_EQ(openings, 1);
  world.Advance(0.55);
  EXPECT_FLOAT_EQ(Y(), 1280.0f);
}

TEST_F(HideBottomPanelAnimTest, TurningBackHalfWayReturnsFromWhereItIs) {
  panel->ShowPanel(false);
  world.Advance(0.1);
  const float turnedAt = Y();
  panel->ShowPanel(true);
  // About 512 units down in 0.1 s and 256 back in 0.05 s leave it near 1024, between the turning
  // point and the open anchor.
  world.Advance(0.05);
  EXPECT_GT(Y(), turnedAt);
  EXPECT_LT(Y(), 1280.0f);
  world.Advance(0.2);
  EXPECT_FLOAT_EQ(Y(), 1280.0f);
}

TEST_F(HideBottomPanelAnimTest, APanelOutOfSightIsPutInPlaceAtOnce) {
  node->SetActive(false);
  panel->ShowPanel(false);
  EXPECT_FALSE(panel->anim);
  EXPECT_FLOAT_EQ(Y(), -1280.0f);
}

TEST_F(HideBottomPanelAnimTest, ASidewaysStripSlidesAlongTheCanvasWidth) {
  world.SetScreenSize(1280, 720);
  panel->openedAnchor = {1185, 0};
  panel->closedAnchor = {1335, 0};
  panel->ShowPanel(false);
  world.RunFrame(0.01);
  // 2 x 2560 units a second: 51 units in 0.01 s.
  EXPECT_NEAR(node->LocalPosition().x, 1185.0f + 51.2f, 1.0f);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  world.Advance(0.1);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 1335.0f);
}

}  // namespace
}  // namespace ui
