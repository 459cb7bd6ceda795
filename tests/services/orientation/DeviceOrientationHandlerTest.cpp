/*
 * Checks when and how the orientation handler applies a turn of the device. The fixture supplies
 * the option, the device's orientation and the scene through hooks, and notes each request the
 * handler makes. Setup applies the first orientation at once; later ones are picked up as the
 * world's virtual clock advances, at least a second apart. Tests therefore change a fixture field,
 * advance the clock and read the records.
 */
#include "services/orientation/DeviceOrientationHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/world/World.h"

namespace services::orientation {
namespace {

using platform::DeviceOrientation;
using platform::OrientationOption;

// A handler on a virtual clock, with a device whose orientation and option the test sets, and a
// record of what the handler asked of the screen and the table.
class OrientationFixture : public ::testing::Test {
 protected:
  // The listener is added before Setup because Setup already announces the first orientation. A
  // second call within a test gets the same handler back, runs Setup again and adds one more
  // listener, so from then on a change is noted more than once in `verticals`.
  DeviceOrientationHandler& Start(bool tablet) {
    handler = &DeviceOrientationHandler::instance(world);
    DeviceOrientationHandler::Hooks hooks;
    hooks.option = [this] { return option; };
    hooks.deviceOrientation = [this] { return device; };
    hooks.requestScreen = [this](DeviceOrientation asked) { screenAsks.push_back(asked); };
    hooks.activeScene = [this] { return scene; };
    hooks.stopAllTweens = [this] { ++tweenStops; };
    // Waits are positive, so -1 can mark a call for full spacing in the same list and keep the
    // order of both kinds of call.
    hooks.resetDistance = [this] { distances.push_back(-1.0f); };
    hooks.setDistanceBetweenCard = [this](float wait) { distances.push_back(wait); };
    handler->OnVerticalOrientationChanged.push_back([this](bool vertical) { verticals.push_back(vertical); });
    handler->Setup(tablet, std::move(hooks));
    return *handler;
  }

  platform::World world;
  DeviceOrientationHandler* handler = nullptr;
  OrientationOption option = OrientationOption::Auto;
  DeviceOrientation device = DeviceOrientation::Portrait;
  std::string scene = "Stage";
  std::vector<DeviceOrientation> screenAsks;
  std::vector<float> distances;  // -1: full spacing, else the compression's wait
  std::vector<bool> verticals;
  int tweenStops = 0;
};

TEST_F(OrientationFixture, TheOptionDecidesWhatIsRecordedAndAskedAtStart) {
  struct Case {
    OrientationOption option;
    DeviceOrientation device;
    // Kept apart from `asked` because the two can differ: with the option fixed to portrait the
    // handler records PortraitUpsideDown but asks the screen for Portrait.
    DeviceOrientation recorded;
    DeviceOrientation asked;
    bool vertical;
  };
  const Case cases[] = {
      {OrientationOption::Portrait, DeviceOrientation::LandscapeLeft, DeviceOrientation::PortraitUpsideDown,
       DeviceOrientation::Portrait, true},
      {OrientationOption::LandSpace, DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft,
       DeviceOrientation::LandscapeLeft, false},
      {OrientationOption::Auto, DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeLeft,
       DeviceOrientation::LandscapeLeft, false},
      {OrientationOption::Auto, DeviceOrientation::Portrait, DeviceOrientation::Portrait, DeviceOrientation::Portrait,
       true},
      // Face up is no orientation to lay out for: portrait instead.
      {OrientationOption::Auto, DeviceOrientation::FaceUp, DeviceOrientation::Portrait, DeviceOrientation::Portrait,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.option) * 10 + static_cast<int>(c.device));
    option = c.option;
    device = c.device;
    screenAsks.clear();
    DeviceOrientationHandler& h = Start(true);
    EXPECT_EQ(h.currentOrientation, c.recorded);
    EXPECT_EQ(h.prevOrientation, c.recorded);
    // Stops the test on an empty list, since back() on it would be undefined.
    ASSERT_EQ(screenAsks.size(), 1u);
    EXPECT_EQ(screenAsks.back(), c.asked);
    EXPECT_EQ(h.isVertical, c.vertical);
  }
}

TEST_F(OrientationFixture, AutoFollowsTheDeviceNoSoonerThanASecondAfterTheLastApplication) {
  DeviceOrientationHandler& h = Start(true);
  world.Advance(0.3);
  device = DeviceOrientation::LandscapeLeft;
  // The clock now stands at 0.3 + 0.5 = 0.8 seconds, still within a second of the application in
  // Setup.
  world.Advance(0.5);
  EXPECT_TRUE(h.isVertical) << "applied before a second had passed";
  // Frame by frame up to the application, so the turn back below comes right after it.
  for (int frame = 0; frame < 60 && h.isVertical; ++frame) world.RunFrame(1.0 / 60.0);
  EXPECT_FALSE(h.isVertical);
  EXPECT_GE(world.GetTime().time, 1.0);
  EXPECT_EQ(h.currentOrientation, DeviceOrientation::LandscapeLeft);
  // One stop for the turn: applying the orientation at the start stopped no tweens.
  EXPECT_EQ(tweenStops, 1);

  // Turned back at once: the second application waits a whole second from the first.
  device = DeviceOrientation::Portrait;
  // At 0.9 seconds after the first application the turn still waits; the next 0.2 bring it to 1.1.
  world.Advance(0.9);
  EXPECT_FALSE(h.isVertical);
  world.Advance(0.2);
  EXPECT_TRUE(h.isVertical);
  // The first entry comes from Setup, the other two from the turns.
  EXPECT_EQ(verticals, (std::vector<bool>{true, false, true}));
}

TEST_F(OrientationFixture, APhoneNeverChangesAfterStart) {
  DeviceOrientationHandler& h = Start(false);
  device = DeviceOrientation::LandscapeLeft;
  // Long enough for several applications if a phone followed its device; the single screen request
  // below is the one from Setup.
  world.Advance(5.0);
  EXPECT_TRUE(h.isVertical);
  EXPECT_EQ(screenAsks.size(), 1u);
}

TEST_F(OrientationFixture, AFixedOptionKeepsItsLayoutWhateverTheDevice) {
  option = OrientationOption::Portrait;
  DeviceOrientationHandler& h = Start(true);
  device = DeviceOrientation::LandscapeRight;
  world.Advance(3.0);
  EXPECT_TRUE(h.isVertical);
  EXPECT_EQ(screenAsks, (std::vector<DeviceOrientation>{DeviceOrientation::Portrait}));
}

TEST_F(OrientationFixture, DuringTheLoadingSceneRunningTweensAreLeftAlone) {
  scene = DeviceOrientationHandler::kPreloadScene;
  DeviceOrientationHandler& h = Start(true);
  // Lets the second since the start run out, so that the turn below is applied within a tenth of a
  // second.
  world.Advance(1.1);
  device = DeviceOrientation::LandscapeLeft;
  world.Advance(0.1);
  EXPECT_FALSE(h.isVertical);
  EXPECT_EQ(tweenStops, 0);
}

TEST_F(OrientationFixture, PortraitRestoresTheSpacingAndLandscapeCompressesAfterThreeSeconds) {
  Start(true);
  device = DeviceOrientation::LandscapeLeft;
  world.Advance(1.1);
  // The -1 comes from the portrait start. The 3 is handed on as the wait and not waited for here:
  // it is recorded although the clock has advanced by just 1.1 seconds.
  EXPECT_EQ(distances, (std::vector<float>{-1.0f, 3.0f}));
}

TEST_F(OrientationFixture, WithoutATableTheSpacingStepIsSkipped) {
  DeviceOrientationHandler& h = Start(true);
  // Emptied after Start, which had set them, so the one -1 in the list is from the start. Calling
  // an empty std::function throws, so the handler has to test each hook before it uses it.
  h.GetHooks().resetDistance = {};
  h.GetHooks().setDistanceBetweenCard = {};
  device = DeviceOrientation::LandscapeLeft;
  world.Advance(1.1);
  EXPECT_FALSE(h.isVertical);
  EXPECT_EQ(distances, (std::vector<float>{-1.0f}));
}

TEST_F(OrientationFixture, AListenerMayLeaveWhileItIsTold) {
  DeviceOrientationHandler& h = Start(true);
  int told = 0;
  // Declared ahead and captured by reference, because the listener needs the handle that
  // subscribing it returns.
  int handle = 0;
  handle = h.SubscribeVertical([&](bool) {
    ++told;
    h.UnsubscribeVertical(handle);
  });
  device = DeviceOrientation::LandscapeLeft;
  world.Advance(1.1);
  device = DeviceOrientation::Portrait;
  world.Advance(1.1);
  // The second turn no longer reaches the listener, and removing it during the first announcement
  // did not upset the handler's walk through its list.
  EXPECT_EQ(told, 1);
}

TEST_F(OrientationFixture, TheHandlerIsOnePerWorldAndMarksItsEnd) {
  DeviceOrientationHandler& h = Start(true);
  EXPECT_EQ(&DeviceOrientationHandler::instance(world), &h);
  EXPECT_EQ(DeviceOrientationHandler::current(), &h);
  EXPECT_FALSE(DeviceOrientationHandler::destroyed());
  h.GetNode().Destroy();
  // Destruction is completed here, so the checks for the handler's end come after it.
  world.FlushDestroyed();
  EXPECT_EQ(DeviceOrientationHandler::current(), nullptr);
  EXPECT_TRUE(DeviceOrientationHandler::destroyed());
}

}  // namespace
}  // namespace services::orientation
