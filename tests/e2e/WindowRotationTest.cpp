#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/driver/LayoutFacts.h"
#include "game/driver/WindowGallery.h"
#include "platform/Device.h"
#include "platform/scene/Node.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "ui/PopUpManager.h"

namespace e2e {
namespace {

using game::LayoutFacts;
using game::WindowGallery;
using services::orientation::DeviceOrientationHandler;

// The desktop game with its orientation handler (the window's shape is the device's
// orientation), so a window open while the player turns the window sees the change.
class WindowRotationTest : public GameFixture {
 protected:
  void SetUp() override {
    screenWidth = 1920;
    screenHeight = 1080;
    Open(617, [this] {
      DeviceOrientationHandler::Hooks hooks;
      hooks.deviceOrientation = [this] {
        return world->ScreenWidth() > world->ScreenHeight() ? platform::DeviceOrientation::LandscapeLeft
                                                            : platform::DeviceOrientation::Portrait;
      };
      hooks.requestScreen = [this](platform::DeviceOrientation asked) {
        world->SetOrientation(platform::Device::IsVertical(asked) ? platform::Orientation::Portrait
                                                                  : platform::Orientation::Landscape);
      };
      DeviceOrientationHandler::instance(*world).Setup(true, std::move(hooks));
    });
  }

  // A new window shape, then time for the handler's once-a-second check.
  void Turn(int width, int height) {
    host->Resize(width, height);
    host->Advance(1.2);
    driver->Settle();
  }

  const WindowGallery::Entry& Entry(const std::string& name) const {
    for (const auto& entry : WindowGallery::Entries()) {
      if (entry.name == name) return entry;
    }
    throw std::invalid_argument("no gallery entry " + name);
  }

  void ExpectSound(const std::string& when) {
    for (const std::string& fault : LayoutFacts::Check(*app)) ADD_FAILURE() << when << ": " << fault;
  }
};

TEST_F(WindowRotationTest, AWindowOpenWhileTheWindowTurnsStaysWholeAndUsable) {
  for (const std::string name : {"Calendar", "Statistics", "Rules", "Result", "Settings"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Entry(name).open(*app, *driver));
    const std::string top = Entry(name).topWindow;
    Turn(1080, 1920);
    ExpectSound("turned to portrait");
    Turn(1920, 1080);
    ExpectSound("turned back to landscape");
    ASSERT_FALSE(OpenWindows().empty());
    EXPECT_EQ(OpenWindows().back(), top) << "the window stays open through the turns";
    WindowGallery::Dismiss(*app, *driver);
  }
}

TEST_F(WindowRotationTest, TheCalendarShowsTheLayoutOfTheOrientationAndTheScreensAspect) {
  struct Case {
    int width;
    int height;
    const char* shown;
  };
  // 1.51 and longer is the wide landscape layout; a squarer landscape screen gets the tablet one.
  const std::vector<Case> cases{{1920, 1080, "landscapeLayout"},
                                {1080, 1920, "portraitLayout"},
                                {1600, 1200, "landscapeLayoutiPad"},
                                {2560, 1080, "landscapeLayout"},
                                {1500, 1000, "landscapeLayoutiPad"},
                                {1510, 1000, "landscapeLayout"},
                                {1280, 800, "landscapeLayout"}};
  ASSERT_TRUE(Entry("Calendar").open(*app, *driver));
  platform::Node* calendar = app->PopUps().holder->FindChild("CalendarPref");
  ASSERT_NE(calendar, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Turn(c.width, c.height);
    for (const char* layout : {"portraitLayout", "landscapeLayout", "landscapeLayoutiPad"}) {
      EXPECT_EQ(calendar->FindChild(layout)->ActiveSelf(), std::string(layout) == c.shown) << layout;
    }
  }
  // The shown layout answers the pointer: its Play starts the day's game.
  Turn(1920, 1080);
  ASSERT_TRUE(driver->TapNode(game::GameDriver::ShownDescendant(*calendar, "Play")));
  EXPECT_TRUE(OpenWindows().empty());
}

}  // namespace
}  // namespace e2e
