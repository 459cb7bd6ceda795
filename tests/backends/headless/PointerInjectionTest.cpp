/*
 * Sends taps and drags to a scene in screen pixels and checks which pointer callbacks a node's
 * handler gets, in what order and at what canvas position. The fixture places one button whose
 * handler logs callbacks by name, so a test injects a gesture through the host and then compares
 * the log. The last test checks instead that advancing the host moves the world's clock.
 */
#include <vector>

#include "SceneFixture.h"

#include "platform/input/PointerEvent.h"

namespace backends::testing {
namespace {

// Records what reaches the node it sits on.
class Recorder : public platform::Component, public platform::IPointerHandler {
 public:
  void OnPointerDown(const platform::PointerEvent&) override { events.push_back("down"); }
  void OnPointerUp(const platform::PointerEvent&) override { events.push_back("up"); }
  void OnPointerClick(const platform::PointerEvent& e) override {
    events.push_back("click");
    // Kept so that a test can check the way back from pixels to canvas units.
    clickCanvas = e.canvasPosition;
  }
  void OnBeginDrag(const platform::PointerEvent&) override { events.push_back("begin"); }
  void OnEndDrag(const platform::PointerEvent&) override { events.push_back("end"); }

  std::vector<std::string> events;
  platform::Vec2 clickCanvas;
};

class PointerInjectionTest : public SceneFixture {
 protected:
  PointerInjectionTest() {
    button = &AddNode("Button", {200, -300}, {300, 200});
    button->AddComponent<platform::RoundedRect>(platform::Color::White());
    recorder = button->AddComponent<Recorder>();
    button->SetPointerHandler(recorder);
  }
  platform::Node* button = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(PointerInjectionTest, TapOnTheNodeReachesItsHandlerInCanvasUnits) {
  const platform::Vec2 centre = host.ScreenCenterOf(*button);
  // Canvas y points up and screen y down, so canvas (200, -300) lies 150 px right of the screen's
  // centre and 225 px below it, at pixel (690, 1185).
  EXPECT_FLOAT_EQ(centre.x, 540 + 200 * 0.75f);
  EXPECT_FLOAT_EQ(centre.y, 960 + 300 * 0.75f);
  host.Tap(centre);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_NEAR(recorder->clickCanvas.x, 200, 0.01);
  EXPECT_NEAR(recorder->clickCanvas.y, -300, 0.01);
}

TEST_F(PointerInjectionTest, TapBesideTheNodeMissesIt) {
  host.Tap({540 + 200 * 0.75f + 120, 960 + 300 * 0.75f});  // 120 px right of centre: 7.5 px outside
  EXPECT_TRUE(recorder->events.empty());
}

TEST_F(PointerInjectionTest, DragFromTheNodeIsADragNotAClick) {
  const platform::Vec2 centre = host.ScreenCenterOf(*button);
  host.Drag(centre, centre + platform::Vec2{0, -300});
  // The exact list also rules out a click after a drag and fixes that the release is reported
  // before the drag's end.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "begin", "up", "end"}));
}

TEST_F(PointerInjectionTest, AdvanceRunsTheVirtualClock) {
  host.Advance(0.5);
  EXPECT_NEAR(world.GetTime().time, 0.5, 1e-9);
}

}  // namespace
}  // namespace backends::testing
