#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/input/Keys.h"
#include "ui/FocusRing.h"
#include "ui/widgets/UiButton.h"

namespace ui {
namespace {

using platform::Key;
using platform::Node;
using testing::UiFixture;

class FocusRingTest : public UiFixture {
 protected:
  FocusRing& Ring() { return *FocusRing::instance(); }
  Node* Window(const std::string& name) {
    Node* window = manager->holder->CreateChild(name);
    window->SetSize(world.CanvasSize());
    manager->Show(window, PopUpAnimator::Direction::Central, {});
    return window;
  }
  Node* Button(Node* parent, const std::string& name, platform::Vec2 center = {0, 0}) {
    Node* node = parent->CreateChild(name);
    node->SetLocalPosition(center.x, center.y);
    node->SetSize(200, 100);
    node->AddComponent<UiButton>([this, name] { pressed.push_back(name); });
    return node;
  }
  void Press(platform::KeyEvent key) {
    world.Events().KeyDown(key);
    world.Events().KeyUp(key);
    host.Advance(0.05);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Node* node : FocusRing::Controls(world, FocusRing::FacedLayer())) names.push_back(node->Name());
    return names;
  }
  std::vector<std::string> pressed;
};

// The walk holds what a player can press, in the order the window made it, the close button last.
TEST_F(FocusRingTest, TheWalkHoldsTheShownControlsInTheOrderMadeWithTheCloseButtonLast) {
  Node* window = Window("W");
  Button(window, "Close")->SetTag(FocusRing::kLastTag);
  Button(window, "First");
  Button(window, "Hidden")->SetActive(false);
  Button(window, "Untouchable")->SetTouchable(false);
  Button(window, "Faded")->SetAlpha(0.0f);
  Button(window, "Catcher")->SetSize(world.CanvasSize());
  Node* row = window->CreateChild("Row");
  Button(row, "Second");
  Button(window, "Third");
  host.Advance(0.05);
  EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Second", "Third", "Close"}));
}

// The first key shows the ring where the focus is; the next ones move it, round the ends; Enter
// and Space press the control as a tap would.
TEST_F(FocusRingTest, TabShowsThenWalksAndEnterOrSpacePresses) {
  Node* window = Window("W");
  Button(window, "A", {0, 300});
  Button(window, "B", {0, 0});
  host.Advance(0.05);
  Press({Key::Enter});
  EXPECT_TRUE(pressed.empty()) << "no ring shown, no press";
  const struct {
    platform::KeyEvent key;
    const char* focus;
  } steps[] = {{{Key::Tab}, "A"}, {{Key::Tab}, "B"}, {{Key::Tab}, "A"}, {{Key::Tab, false, true}, "B"},
               {{Key::Up}, "A"},  {{Key::Up}, "A"},  {{Key::Down}, "B"}};
  for (const auto& step : steps) {
    Press(step.key);
    ASSERT_NE(Ring().Focused(), nullptr);
    EXPECT_EQ(Ring().Focused()->Name(), step.focus) << platform::KeyName(step.key.key);
  }
  Press({Key::Space});
  Press({Key::Enter});
  EXPECT_EQ(pressed, (std::vector<std::string>{"B", "B"}));
}

// A window with nothing to press leaves the keys to the others.
TEST_F(FocusRingTest, AWindowWithoutControlsLeavesTheKeysToTheListeners) {
  Window("Empty");
  std::vector<std::string> heard;
  world.Events().AddKeyListener(world.Root(), [&](const platform::KeyEvent& e) { heard.push_back(platform::KeyName(e.key)); });
  for (const Key key : {Key::Tab, Key::Enter, Key::Space, Key::Left}) Press({key});
  EXPECT_EQ(heard, (std::vector<std::string>{"Tab", "Enter", "Space", "Left"}));
  EXPECT_FALSE(Ring().Ring()->ActiveSelf());
}

// A window may make its controls over a few frames: until the keys move the focus it stays on the
// first one; a focused control that goes hands the focus to the one that takes its place.
TEST_F(FocusRingTest, TheFocusFollowsTheFirstControlUntilTheKeysMoveIt) {
  Node* window = Window("W");
  host.Advance(0.05);
  Node* late = Button(window, "Late", {0, -300});
  Press({Key::Tab});
  EXPECT_EQ(Ring().Focused(), late);
  Node* first = Button(window, "First", {0, 300});
  first->SetAsFirstSibling();
  host.Advance(0.05);
  EXPECT_EQ(Ring().Focused(), first) << "the window's first control, made last";
  Press({Key::Tab});
  EXPECT_EQ(Ring().Focused(), late);
  Button(window, "Earlier", {0, 0})->SetAsFirstSibling();
  Button(window, "After", {0, -500});
  host.Advance(0.05);
  EXPECT_EQ(Ring().Focused(), late) << "moved by the keys, it stays";
  late->Destroy();
  host.Advance(0.05);
  ASSERT_NE(Ring().Focused(), nullptr);
  EXPECT_EQ(Ring().Focused()->Name(), "After");
  window->FindChild("After")->SetActive(false);
  host.Advance(0.05);
  ASSERT_NE(Ring().Focused(), nullptr);
  EXPECT_EQ(Ring().Focused()->Name(), "First") << "the last one's place goes to the new last";
}

// The ring of a control reaching past the window's edge is pressed inside it, still on the control.
TEST_F(FocusRingTest, TheRingOfAControlAtTheEdgeStaysOnScreen) {
  Node* window = Window("W");
  const platform::Vec2 canvas = world.CanvasSize();
  Node* corner = Button(window, "Corner", {canvas.x / 2 - 50, canvas.y / 2 - 20});
  Press({Key::Tab});
  ASSERT_EQ(Ring().Focused(), corner);
  ASSERT_TRUE(Ring().Ring()->ActiveSelf());
  const platform::Rect ring = Ring().Ring()->WorldRect();
  const platform::Rect control = corner->WorldRect();
  EXPECT_FLOAT_EQ(ring.Right(), canvas.x / 2);
  EXPECT_FLOAT_EQ(ring.Top(), canvas.y / 2);
  EXPECT_FLOAT_EQ(ring.Left(), control.Left() - FocusRing::kMargin);
  EXPECT_FLOAT_EQ(ring.Bottom(), control.Bottom() - FocusRing::kMargin);
}

// A window that closes gives the focus back to the control of the window under it that opened it.
TEST_F(FocusRingTest, ClosingAWindowGivesTheFocusBackWhereItWas) {
  Node* under = Window("Under");
  Button(under, "One", {0, 300});
  Node* two = Button(under, "Two", {0, 0});
  two->GetComponent<UiButton>()->onClick = [this] { Button(Window("Over"), "Inside"); };
  Press({Key::Tab});
  Press({Key::Tab});
  Press({Key::Enter});
  ASSERT_NE(Ring().Focused(), nullptr);
  EXPECT_EQ(Ring().Focused()->Name(), "Inside");
  manager->Close();
  host.Advance(0.05);
  EXPECT_EQ(Ring().Focused(), two);
}

}  // namespace
}  // namespace ui
