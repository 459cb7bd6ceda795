/*
 * Turns a window between portrait and landscape while the main menu is open, and checks that the
 * menu's two areas change height and still fit. The fixture wires the orientation handler to the
 * world through two hooks: one reads the orientation from the window's size, the other applies the
 * requested one. Each turn resizes the host and lets time pass, after which the test reads the
 * same menu object again, so the change has to reach the window already open.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backends/headless/HeadlessHost.h"
#include "game/driver/LayoutFacts.h"
#include "platform/Device.h"
#include "platform/MemoryPrefStore.h"
#include "platform/scene/LayoutElement.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "storage/PlayerPrefAPI.h"
#include "support/FreshProcess.h"
#include "support/OutputPath.h"
#include "ui/PopUpManager.h"
#include "ui/windows/MenuWindowScreen.h"

namespace e2e {
namespace {

using game::LayoutFacts;
using services::orientation::DeviceOrientationHandler;

// The window stack and the orientation handler on a portrait desktop window, without a game
// flow: the menu then stays open instead of handing over to play at once.
class MainMenuOrientationTest : public ::testing::Test {
 protected:
  MainMenuOrientationTest() : host(world, 1080, 1920) {
    // The store is put in place before the window stack is made, so preferences go to memory from
    // the start.
    storage::PlayerPrefAPI::UseStore(&store);
    manager = &ui::PopUpManager::Ensure(world);
    DeviceOrientationHandler::Hooks hooks;
    // The device is taken to lie the way the window does; a square window counts as portrait.
    hooks.deviceOrientation = [this] {
      return world.ScreenWidth() > world.ScreenHeight() ? platform::DeviceOrientation::LandscapeLeft
                                                        : platform::DeviceOrientation::Portrait;
    };
    hooks.requestScreen = [this](platform::DeviceOrientation asked) {
      world.SetOrientation(platform::Device::IsVertical(asked) ? platform::Orientation::Portrait
                                                               : platform::Orientation::Landscape);
    };
    DeviceOrientationHandler::instance(world).Setup(true, std::move(hooks));
    host.Advance(0.05);
  }

  // The resize alone is not enough: the time after it lets the handler see the new shape and the
  // layout settle.
  void Turn(int width, int height) {
    host.Resize(width, height);
    host.Advance(1.2);
  }

  // Null when the menu window or its screen component is not found, which the caller has to check.
  ui::MenuWindowScreen* OpenMenu() {
    manager->ShowMenu();
    host.Advance(0.1);
    platform::Node* window = manager->holder->FindChild("MenuPref");
    return window ? window->GetComponent<ui::MenuWindowScreen>() : nullptr;
  }

  // Needs both layout elements to be present. Its failures are not fatal, so one turn reports all
  // its faults together.
  void ExpectFits(const ui::MenuWindowScreen& menu, const std::string& when) {
    for (const std::string& fault : LayoutFacts::CheckLayers(world, {&menu.GetNode()})) {
      ADD_FAILURE() << when << ": " << fault;
    }
    const platform::Rect window = LayoutFacts::Window(world);
    const platform::Rect logo = menu.layoutElement->GetNode().WorldRect();
    const platform::Rect buttons = menu.layoutElementButtons->GetNode().WorldRect();
    EXPECT_TRUE(LayoutFacts::Inside(logo, window)) << when << ": the logo area leaves the window";
    EXPECT_TRUE(LayoutFacts::Inside(buttons, window)) << when << ": the buttons leave the window";
    EXPECT_FALSE(LayoutFacts::Overlap(logo, buttons)) << when << ": the logo lies on the buttons";
    // Every button stands inside the buttons' area.
    for (const auto& button : menu.layoutElementButtons->GetNode().Children()) {
      EXPECT_TRUE(LayoutFacts::Inside(button->WorldRect(), buttons)) << when << ": " << button->Name();
    }
  }

  test_support::FreshProcess fresh;
  platform::MemoryPrefStore store;
  // Declared before the host, which is built on it, and after the store, so destruction runs host,
  // world, store.
  platform::World world;
  backends::HeadlessHost host;
  ui::PopUpManager* manager = nullptr;
};

TEST_F(MainMenuOrientationTest, TheMenusTwoHeightsFollowEveryTurnAndTheMenuFitsTheWindow) {
  ui::MenuWindowScreen* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->layoutElement, nullptr);
  ASSERT_NE(menu->layoutElementButtons, nullptr);
  struct Step {
    int width;
    int height;
    float logo;
    float buttons;
  };
  // The first step keeps the starting size and checks the opening heights. The third goes back to
  // portrait, so the larger heights must return, and the last shows that a much wider window gets
  // the same landscape values.
  const std::vector<Step> steps{{1080, 1920, 1000, 1000}, {1920, 1080, 600, 550}, {1080, 1920, 1000, 1000},
                                {2560, 1080, 600, 550}};
  for (const Step& step : steps) {
    const std::string when = std::to_string(step.width) + "x" + std::to_string(step.height);
    SCOPED_TRACE(when);
    Turn(step.width, step.height);
    EXPECT_EQ(menu->layoutElement->minHeight, step.logo);
    EXPECT_EQ(menu->layoutElementButtons->minHeight, step.buttons);
    // The layout honours them: each area is laid out at its least height.
    EXPECT_EQ(menu->layoutElement->GetNode().Size().y, step.logo);
    EXPECT_EQ(menu->layoutElementButtons->GetNode().Size().y, step.buttons);
    ExpectFits(*menu, when);
    host.Render();
    EXPECT_TRUE(host.SavePng(test_support::OutputPath("menu-turned-" + when + ".png")));
  }
}

}  // namespace
}  // namespace e2e
