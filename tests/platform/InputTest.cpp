/*
 * Feeds pointer, wheel and key input to a world's event system and checks who hears it and in
 * which order. The fixture builds cards, which are drawn rectangles that usually carry a Recorder,
 * and the recorders write to one shared log, so a single comparison covers both the receivers and
 * the sequence. Pointer input is given in screen pixels and HitTest in canvas units; Screen
 * converts between the two for the default screen. Key tests use listeners and filters tied to an
 * owner node instead of cards. No frames are needed, because events are delivered during the call
 * that reports them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/RoundedRect.h"
#include "platform/world/Behaviour.h"
#include "platform/world/World.h"

namespace platform {
namespace {

// Writes every event it gets as "<node>:<event>".
class Recorder : public Behaviour, public IPointerHandler {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
  void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
  bool OnScroll(const PointerEvent& e, float notches) override {
    // The cast drops any fraction and keeps the sign, so -2 notches read "wheel -2".
    Note("wheel " + std::to_string(static_cast<int>(notches)), e);
    return takesWheel;
  }
  // The answer given to the event system: true ends the wheel's way up the tree at this node.
  bool takesWheel = false;
  std::function<void(const std::string&)> onEvent;
  PointerEvent last;

 private:
  // The event is saved and logged before onEvent runs, so the entry is there even if the callback
  // throws. The callback comes last because it may destroy this very recorder, after which no
  // member may be touched.
  void Note(const std::string& what, const PointerEvent& e) {
    last = e;
    log_.push_back(GetNode().Name() + ":" + what);
    if (onEvent) onEvent(what);
  }
  // Belongs to the fixture, so the entries can still be read after the recorder and its node are
  // gone.
  std::vector<std::string>& log_;
};

// The default screen is the reference canvas at scale 1, so screen (720 + x, 1280 - y) is
// canvas (x, y).
Vec2 Screen(float canvasX, float canvasY) { return {720.0f + canvasX, 1280.0f - canvasY}; }

class InputTest : public ::testing::Test {
 protected:
  // The position is the card's centre relative to its parent, so a card at (0, 0) in the root
  // covers x from -100 to 100 and y from -150 to 150. The tests below rely on this size when they
  // pick points. Without a handler the card is still drawn and can still be hit.
  Node* Card(Node& parent, const std::string& name, Vec2 position, bool handler = true) {
    Node* n = parent.CreateChild(name);
    n->SetLocalPosition(position.x, position.y);
    n->SetSize(200, 300);
    n->AddComponent<RoundedRect>(Color::White(), 10.0f);
    if (handler) n->AddComponent<Recorder>(log);
    return n;
  }
  // Press and release at the same point with no move between, which makes it a click.
  void Tap(Vec2 screen) {
    world.Events().PointerDown(screen);
    world.Events().PointerUp(screen);
  }

  World world;
  std::vector<std::string> log;
  // Bound to the world's own event system, so it must be declared after world.
  EventSystem& events = world.Events();
};

TEST_F(InputTest, TheWheelGoesUpTheTreeToTheFirstHandlerThatTakesIt) {
  Node* list = Card(world.Root(), "list", {0, 0});
  // Larger than the row, so the row lies wholly inside it and is hit first at the centre.
  list->SetSize(600, 600);
  Card(*list, "row", {0, 0});
  list->GetComponent<Recorder>()->takesWheel = true;
  // The row hears the wheel first but declines it, so it passes to the parent, which takes it.
  EXPECT_TRUE(events.Wheel(Screen(0, 0), -2));
  EXPECT_EQ(log, (std::vector<std::string>{"row:wheel -2", "list:wheel -2"}));

  // Nothing takes it: every handler heard it once, and the caller is told.
  log.clear();
  list->GetComponent<Recorder>()->takesWheel = false;
  EXPECT_FALSE(events.Wheel(Screen(0, 0), 1));
  EXPECT_EQ(log, (std::vector<std::string>{"row:wheel 1", "list:wheel 1"}));

  // Off every node, or while input is off, nobody hears it.
  log.clear();
  // This is 700 left of the centre and 1200 above it, while the list reaches only 300 each way.
  EXPECT_FALSE(events.Wheel(Screen(-700, 1200), 1));
  events.SetEnabled(false);
  EXPECT_FALSE(events.Wheel(Screen(0, 0), 1));
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, TheTopMostNodeIsHitNotTheOneBehind) {
  Node* below = Card(world.Root(), "below", {0, 0});
  Node* above = Card(world.Root(), "above", {50, 0});
  // The lower card covers x from -100 to 100 and the upper from -50 to 150, so 60 lies in both and
  // the later sibling wins.
  EXPECT_EQ(events.HitTest({60, 0}), above);
  EXPECT_EQ(events.HitTest({-90, 0}), below);  // only the lower one covers this point
  EXPECT_EQ(events.HitTest({500, 0}), nullptr);
  // Sibling order alone decides who is on top: moving the lower card to the end turns the same
  // point over to it.
  below->SetAsLastSibling();
  EXPECT_EQ(events.HitTest({60, 0}), below);
}

TEST_F(InputTest, AChildIsAboveItsParentAndALaterSiblingAboveTheChild) {
  Node* parent = Card(world.Root(), "parent", {0, 0});
  Node* child = Card(*parent, "child", {0, -100});
  Node* sibling = Card(world.Root(), "sibling", {0, -250});
  EXPECT_EQ(events.HitTest({0, 0}), child);
  EXPECT_EQ(events.HitTest({0, 100}), parent);
  // The child covers y from -250 to 50 and the sibling from -400 to -100, so both contain -240.
  // The sibling wins since it comes after the parent's whole subtree.
  EXPECT_EQ(events.HitTest({0, -240}), sibling);
}

TEST_F(InputTest, InactiveUntouchableAndBlankNodesAreNotHit) {
  Node* below = Card(world.Root(), "below", {0, 0});
  struct Case {
    const char* what;
    std::function<void(Node&)> change;
  };
  const Case cases[] = {
      {"inactive", [](Node& n) { n.SetActive(false); }},
      {"inactive parent", [](Node& n) { n.Parent()->SetActive(false); }},
      {"untouchable", [](Node& n) { n.SetTouchable(false); }},
      {"nothing drawn, no handler", [](Node& n) { n.RemoveComponent(n.GetDrawable()); n.RemoveComponent(n.GetComponent<Recorder>()); }},
  };
  for (const Case& c : cases) {
    // Made after the lower card, so its child would be hit if the change had no effect.
    Node* holder = world.Root().CreateChild("holder");
    Node* top = Card(*holder, "top", {0, 0});
    c.change(*top);
    EXPECT_EQ(events.HitTest({0, 0}), below) << c.what;
    // Removed at once, as no frame is running, so the next case starts with just the lower card.
    holder->Destroy();
  }
}

TEST_F(InputTest, AMoveBelowTheThresholdIsAClickAtOrAboveItADrag) {
  Card(world.Root(), "card", {0, 0});
  struct Case {
    float move;
    std::vector<std::string> events;
  };
  // Crossing the threshold sends begin and the first drag from the same move. A drag ends with up
  // and then end, and gives no click.
  const Case cases[] = {
      {0.0f, {"card:down", "card:up", "card:click"}},
      {9.9f, {"card:down", "card:up", "card:click"}},
      {10.0f, {"card:down", "card:begin", "card:drag", "card:up", "card:end"}},
      {40.0f, {"card:down", "card:begin", "card:drag", "card:up", "card:end"}},
  };
  for (const Case& c : cases) {
    log.clear();
    const Vec2 start = Screen(0, 0);
    events.PointerDown(start);
    // The move is split 0.6 to 0.8 so that its length is c.move: 10 gives 6 across and 8 down.
    // Neither axis reaches 10 alone, so the threshold has to be measured on the distance.
    events.PointerMove({start.x + c.move * 0.6f, start.y + c.move * 0.8f});
    events.PointerUp({start.x + c.move * 0.6f, start.y + c.move * 0.8f});
    EXPECT_EQ(log, c.events) << "move " << c.move;
  }
}

TEST_F(InputTest, TheThresholdIsSettable) {
  Card(world.Root(), "card", {0, 0});
  events.SetDragThreshold(50.0f);
  events.PointerDown(Screen(0, 0));
  // 30 units would be a drag at the default threshold but stays under 50, so the release is a
  // click.
  events.PointerMove(Screen(30, 0));
  events.PointerUp(Screen(30, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"card:down", "card:up", "card:click"}));
}

TEST_F(InputTest, ThePressedNodeKeepsTheDragAndTheReleaseAnywhere) {
  Node* card = Card(world.Root(), "card", {0, 0});
  Card(world.Root(), "other", {600, 0});
  events.PointerDown(Screen(0, 0));
  // Already outside the pressed card, which ends at x = 100; the drag must still go to it.
  events.PointerMove(Screen(300, 0));
  events.PointerMove(Screen(600, 0));  // over the other card now
  events.PointerUp(Screen(600, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"card:down", "card:begin", "card:drag", "card:drag", "card:up", "card:end"}));
  // Holds the end event: the position is that of the release, while the press position has stayed
  // where the drag began.
  const auto& last = card->GetComponent<Recorder>()->last;
  EXPECT_EQ(last.canvasPosition, (Vec2{600, 0}));
  EXPECT_EQ(last.pressCanvasPosition, (Vec2{0, 0}));
}

TEST_F(InputTest, EventsGoToTheNearestAncestorWithAHandler) {
  Node* button = Card(world.Root(), "button", {0, 0});
  Node* label = Card(*button, "label", {0, 0}, /*handler=*/false);
  Tap(Screen(0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"button:down", "button:up", "button:click"}));
  // The target is the node that was hit, the handler node the one whose recorder got the event;
  // they differ when the event has climbed.
  EXPECT_EQ(button->GetComponent<Recorder>()->last.target, label);
  EXPECT_EQ(button->GetComponent<Recorder>()->last.handlerNode, button);
}

TEST_F(InputTest, ScreenPixelsAreConvertedToCanvasUnits) {
  world.SetScreenSize(720, 1280);  // half the reference: one pixel is two units
  Node* card = Card(world.Root(), "card", {200, 0});
  // 100 pixels right of the screen's centre at scale 0.5 is canvas x = 200, the middle of the
  // card.
  events.PointerDown({360 + 100, 640});
  ASSERT_EQ(log, (std::vector<std::string>{"card:down"}));
  EXPECT_EQ(card->GetComponent<Recorder>()->last.canvasPosition, (Vec2{200, 0}));
  EXPECT_EQ(card->GetComponent<Recorder>()->last.screenPosition, (Vec2{460, 640}));
}

TEST_F(InputTest, AHandlerThatThrowsIsLoggedAndInputGoesOn) {
  LogCapture capture;
  Node* card = Card(world.Root(), "card", {0, 0});
  // Throws on the press only, so the log shows that the release and the click still follow.
  card->GetComponent<Recorder>()->onEvent = [](const std::string& what) {
    if (what == "down") throw std::runtime_error("handler failed");
  };
  Tap(Screen(0, 0));
  EXPECT_TRUE(capture.Contains("handler failed", LogLevel::Error));
  EXPECT_EQ(log, (std::vector<std::string>{"card:down", "card:up", "card:click"}));
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnNode) {
  Node* card = Card(world.Root(), "card", {0, 0});
  card->GetComponent<Recorder>()->onEvent = [card](const std::string& what) {
    // Outside a frame the node is gone at once, so the event system must not deliver the release
    // or click to the node it had pressed.
    if (what == "down") card->Destroy();
  };
  Tap(Screen(0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"card:down"}));
  EXPECT_EQ(world.Root().FindChild("card"), nullptr);
}

TEST_F(InputTest, KeyListenersHearKeysWhileTheirOwnerLives) {
  std::vector<std::string> keys;
  Node* owner = world.Root().CreateChild("owner");
  events.AddKeyListener(*owner, [&](const KeyEvent& e) { keys.push_back(std::string(e.ctrl ? "Ctrl+" : "") + KeyName(e.key)); });
  events.KeyDown({Key::Escape});
  // The second value sets ctrl, which the listener writes as "Ctrl+".
  events.KeyDown({Key::Z, true});
  owner->Destroy();
  // Must not be heard: destroying the owner ends its listener without a call to RemoveKeyListener.
  events.KeyDown({Key::F2});
  EXPECT_EQ(keys, (std::vector<std::string>{"Escape", "Ctrl+Z"}));
}

TEST_F(InputTest, AThrowingKeyListenerDoesntStopTheOthers) {
  LogCapture capture;
  int heard = 0;
  Node* owner = world.Root().CreateChild("owner");
  events.AddKeyListener(*owner, [](const KeyEvent&) { throw std::runtime_error("key handler failed"); });
  // Added after the throwing listener, so it hears the first key only if that exception is caught
  // for each listener by itself. Once removed by id it misses the second, hence a count of 1.
  const int id = events.AddKeyListener(*owner, [&](const KeyEvent&) { ++heard; });
  events.KeyDown({Key::Escape});
  events.RemoveKeyListener(id);
  events.KeyDown({Key::Escape});
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(capture.Contains("key handler failed", LogLevel::Error));
}

TEST_F(InputTest, AFilterThatTakesAPressKeepsItFromTheListenersButNotItsRelease) {
  std::vector<std::string> heard;
  Node* owner = world.Root().CreateChild("owner");
  // Registered after the listener: filters hear first whatever the order.
  events.AddKeyListener(*owner, [&](const KeyEvent& e) { heard.push_back(std::string("down ") + KeyName(e.key)); });
  events.AddKeyReleaseListener(*owner, [&](const KeyEvent& e) { heard.push_back(std::string("up ") + KeyName(e.key)); });
  events.AddKeyFilter(*owner, [](const KeyEvent& e) { return e.key == Key::Tab; });
  // Tab's press is taken by the filter but its release is heard; A, which the filter lets through,
  // is heard both ways.
  for (const Key key : {Key::Tab, Key::A}) {
    events.KeyDown({key});
    events.KeyUp({key});
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"up Tab", "down A", "up A"}));
}

TEST_F(InputTest, AFilterThatThrowsTakesNothing) {
  LogCapture capture;
  int heard = 0;
  Node* owner = world.Root().CreateChild("owner");
  // An exception counts as not taking the key, so the listener below still hears it.
  events.AddKeyFilter(*owner, [](const KeyEvent&) -> bool { throw std::runtime_error("filter failed"); });
  events.AddKeyListener(*owner, [&](const KeyEvent&) { ++heard; });
  events.KeyDown({Key::Enter});
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(capture.Contains("filter failed", LogLevel::Error));
}

TEST_F(InputTest, ActivatingANodePressesReleasesAndClicksAtItsCentreOnItsHandler) {
  Node* button = Card(world.Root(), "button", {100, -200});
  Node* label = button->CreateChild("label");
  label->SetSize(50, 50);
  // A node under the button, over it on screen, would take a pointer tap; a key's press goes to
  // the control it names.
  Card(world.Root(), "cover", {100, -200});
  const int presses = events.PressCount();
  // The label has no handler, so the press climbs to the button. The cover isn't asked, since no
  // hit test chooses the receiver.
  EXPECT_TRUE(events.Activate(*label));
  EXPECT_EQ(log, (std::vector<std::string>{"button:down", "button:up", "button:click"}));
  const PointerEvent& last = button->GetComponent<Recorder>()->last;
  EXPECT_EQ(last.canvasPosition, (Vec2{100, -200}));
  EXPECT_EQ(last.screenPosition, Screen(100, -200));
  EXPECT_EQ(last.handlerNode, button);
  EXPECT_EQ(events.PressCount(), presses) << "a key's press is not the pointer's";
  // A node with no handler on itself or above it can't be activated, and the caller is told so.
  EXPECT_FALSE(events.Activate(*world.Root().CreateChild("bare")));
}

TEST_F(InputTest, AnActivatedHandlerMayDestroyItsNode) {
  Node* button = Card(world.Root(), "button", {0, 0});
  button->GetComponent<Recorder>()->onEvent = [button](const std::string& what) {
    if (what == "down") button->Destroy();
  };
  world.Advance(0.02);
  // True because the press was delivered, even though the node is gone before the release and
  // click could follow.
  EXPECT_TRUE(events.Activate(*button));
  world.Advance(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"button:down"}));
}

}  // namespace
}  // namespace platform
