/*
 * Checks how the handler turns the device's auto-rotate switch into a screen orientation request.
 * The fixture replaces both ends with lambdas: one supplies the setting and notes the name asked
 * for, the other records each request. The handler reads the switch in its first frame and again
 * when the application returns from a pause, so a test sets the hooks, runs a frame and then
 * compares the records.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/AndroidScreenOrientationHandler.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace platform {
namespace {

class AutoRotateTest : public ::testing::Test {
 protected:
  AndroidScreenOrientationHandler* Add(std::optional<int> setting) {
    auto* handler = world.Root().CreateChild("Rotation")->AddComponent<AndroidScreenOrientationHandler>();
    // The setting is captured by value because the handler calls this long after Add has returned.
    handler->readSetting = [this, setting](const std::string& name) {
      names.push_back(name);
      return setting;
    };
    handler->requestScreen = [this](ScreenOrientation asked) { asks.push_back(asked); };
    handler->AndroidScreenOrientationChange.push_back([this] { ++changes; });
    return handler;
  }

  World world;
  std::vector<std::string> names;
  std::vector<ScreenOrientation> asks;
  int changes = 0;
};

TEST_F(AutoRotateTest, TheDesktopHasNoSwitchSoTheScreenStaysUpright) {
  EXPECT_FALSE(AndroidScreenOrientationHandler::ReadSystemSetting("accelerometer_rotation").has_value());
  // Add is not used here, so that readSetting keeps its default and only the request is recorded.
  auto* handler = world.Root().CreateChild("Rotation")->AddComponent<AndroidScreenOrientationHandler>();
  handler->requestScreen = [this](ScreenOrientation asked) { asks.push_back(asked); };
  world.RunFrame(0.01);
  EXPECT_FALSE(handler->isAutoRotationOn);
  EXPECT_EQ(asks, std::vector<ScreenOrientation>{ScreenOrientation::Portrait});
}

TEST_F(AutoRotateTest, TheSwitchOnAsksForRotationAndIsReadAgainOnReturn) {
  auto* handler = Add(1);
  world.RunFrame(0.01);
  EXPECT_TRUE(handler->isAutoRotationOn);
  EXPECT_EQ(names, std::vector<std::string>{"accelerometer_rotation"});
  EXPECT_EQ(asks, std::vector<ScreenOrientation>{ScreenOrientation::AutoRotation});
  world.NotifyApplicationPause(true);
  EXPECT_EQ(changes, 1) << "going away reads nothing";
  world.NotifyApplicationPause(false);
  EXPECT_EQ(changes, 2);
  // The request is sent again on return even though the setting is unchanged.
  EXPECT_EQ(asks.size(), 2u);
}

TEST_F(AutoRotateTest, AnyOtherValueOrAFailedReadIsOff) {
  // Only the value 1 means on. Each value gets its own world, so the earlier handler is gone
  // before the next one starts; a second live handler would be disabled.
  for (const std::optional<int> setting : {std::optional<int>(0), std::optional<int>(2), std::optional<int>()}) {
    World fresh;
    auto* handler = fresh.Root().CreateChild("Rotation")->AddComponent<AndroidScreenOrientationHandler>();
    handler->readSetting = [setting](const std::string&) { return setting; };
    fresh.RunFrame(0.01);
    EXPECT_FALSE(handler->isAutoRotationOn);
  }
}

TEST_F(AutoRotateTest, ASecondHandlerStaysOutOfTheWay) {
  auto* first = Add(1);
  auto* second = Add(0);
  world.RunFrame(0.01);
  EXPECT_EQ(AndroidScreenOrientationHandler::instance(), first);
  EXPECT_FALSE(second->Enabled());
  // The second handler's setting of 0 would have asked for portrait, so its absence here shows
  // that it never acted.
  EXPECT_EQ(asks, std::vector<ScreenOrientation>{ScreenOrientation::AutoRotation});
  world.NotifyApplicationPause(false);
  EXPECT_EQ(asks.size(), 2u) << "only the first reads the switch";
}

}  // namespace
}  // namespace platform
