/*
 * Checks that CanvasSmartOrientation sets its matching weight and switches its objects to fit the
 * orientation the handler reports. A test turns a pretend device, the handler reads it through a
 * hook as world time advances, and the canvases react. Fields are filled in after AddComponent and
 * before the next RunFrame, and the checks follow that frame. The handler must be set up before
 * any Turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Device.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "services/orientation/CanvasSmartOrientation.h"
#include "services/orientation/DeviceOrientationHandler.h"

namespace services::orientation {
namespace {

using platform::DeviceOrientation;
using platform::Node;
using platform::OrientationOption;

// A world whose handler follows a device the test turns; the handler applies a change within a
// second of the last one.
class CanvasSmartOrientationTest : public ::testing::Test {
 protected:
  void StartHandler(bool tablet = true) {
    handler = &DeviceOrientationHandler::instance(world);
    DeviceOrientationHandler::Hooks hooks;
    // The hooks read the fixture's fields at each call, so a test changes the device or the option
    // by plain assignment.
    hooks.option = [this] { return option; };
    hooks.deviceOrientation = [this] { return device; };
    handler->Setup(tablet, std::move(hooks));
  }
  // Turns the device and lets the handler apply it.
  void Turn(DeviceOrientation to) {
    device = to;
    // 1.1 seconds is longer than the handler's one-second interval, so the change is in force on
    // return.
    world.Advance(1.1);
  }
  Node* Child(const std::string& name) { return world.Root().CreateChild(name); }

  platform::World world;
  DeviceOrientationHandler* handler = nullptr;
  OrientationOption option = OrientationOption::Auto;
  DeviceOrientation device = DeviceOrientation::Portrait;
};

// ---- canvases

struct MatchingCase {
  LandscapeMatchingMode mode;
  bool vertical;
  float weight;
};

TEST_F(CanvasSmartOrientationTest, TheCanvasMatchingWeightFollowsTheModeAndTheFlag) {
  StartHandler();
  // Upright gives 0 in every mode; on its side only WIDTH gives 0 and the others 1.
  const MatchingCase cases[] = {
      {LandscapeMatchingMode::WIDTH, true, 0.0f},       {LandscapeMatchingMode::HEIGHT, true, 0.0f},
      {LandscapeMatchingMode::AS_PORTRAIT, true, 0.0f}, {LandscapeMatchingMode::WIDTH, false, 0.0f},
      {LandscapeMatchingMode::HEIGHT, false, 1.0f},     {LandscapeMatchingMode::AS_PORTRAIT, false, 1.0f},
  };
  for (const MatchingCase& c : cases) {
    Turn(c.vertical ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft);
    auto* canvas = Child("Canvas")->AddComponent<CanvasSmartOrientation>();
    canvas->landscapeMatching = c.mode;
    // 0.5 is none of the expected weights, so a canvas that sets nothing fails.
    canvas->matchWidthOrHeight = 0.5f;
    world.RunFrame(0.01);
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, c.weight)
        << "mode " << static_cast<int>(c.mode) << (c.vertical ? " upright" : " on its side");
  }
}

TEST_F(CanvasSmartOrientationTest, TheCanvasShowsTheObjectsOfTheOrientationOnEveryTurn) {
  StartHandler();
  Node* upright = Child("Upright");
  Node* side = Child("Side");
  auto* canvas = Child("Canvas")->AddComponent<CanvasSmartOrientation>();
  canvas->portraitOnlyObjects = {upright};
  // The null entry must be skipped, not followed.
  canvas->landscapeOnlyObjects = {side, nullptr};
  world.RunFrame(0.01);
  EXPECT_TRUE(upright->ActiveSelf());
  EXPECT_FALSE(side->ActiveSelf());
  Turn(DeviceOrientation::LandscapeLeft);
  EXPECT_FALSE(upright->ActiveSelf());
  EXPECT_TRUE(side->ActiveSelf());
  // Refresh reads the handler's flag again.
  side->SetActive(false);
  // side was switched off by hand and no turn follows, so only this call can bring it back.
  canvas->Refresh();
  EXPECT_TRUE(side->ActiveSelf());
}

TEST_F(CanvasSmartOrientationTest, ACanvasThatIsGoneIsToldNothing) {
  StartHandler();
  Node* upright = Child("Upright");
  Node* canvasNode = Child("Canvas");
  auto* canvas = canvasNode->AddComponent<CanvasSmartOrientation>();
  canvas->portraitOnlyObjects = {upright};
  world.RunFrame(0.01);
  canvasNode->Destroy();
  // Gives the destroy a frame to take effect before the turn.
  world.RunFrame(0.01);
  Turn(DeviceOrientation::LandscapeLeft);
  // A live canvas would have switched it off, as in the test above.
  EXPECT_TRUE(upright->ActiveSelf()) << "a destroyed canvas still switched the object";
}

TEST_F(CanvasSmartOrientationTest, TheCanvasKnowsTheScreensShape) {
  world.SetScreenSize(1920, 1080);
  auto* canvas = Child("Canvas")->AddComponent<CanvasSmartOrientation>();
  EXPECT_EQ(canvas->width(), 1920);
  EXPECT_EQ(canvas->height(), 1080);
  // The ratio is height over width, here 0.5625, not the more usual inverse.
  EXPECT_FLOAT_EQ(canvas->aspectRatio(), 1080.0f / 1920.0f);
}

}  // namespace
}  // namespace services::orientation
