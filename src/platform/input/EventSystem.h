#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/Keys.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/Lifetime.h"

namespace platform {

class World;

// Turns the backend's raw input into events for the scene. One pointer: down, moves and up in
// screen pixels (y down). The press goes to the handler of the top-most touchable node under
// the pointer (or of its nearest ancestor with a handler); a move of at least the drag
// threshold from the press point starts a drag; a release without a drag is a click.
// Exceptions from handlers are logged and input goes on.
class EventSystem {
 public:
  using KeyListener = std::function<void(const KeyEvent&)>;
  // Hears a press before the listeners; true takes the key, and no listener hears it.
  using KeyFilter = std::function<bool(const KeyEvent&)>;

  explicit EventSystem(World& world);

  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  // A turn of the wheel with the pointer at a screen point: offered to the handler under it, then
  // to the handlers of its ancestors, until one takes it. True when one did.
  bool Wheel(Vec2 screen, float notches);
  // Drops the current press without events (window lost focus, pointer left it).
  void CancelPointer();
  bool IsPressed() const { return pressed_; }
  bool IsDragging() const { return dragging_; }
  // Presses so far; a change tells a watcher that the pointer was used since it last looked.
  int PressCount() const { return pressCount_; }
  // The node whose handler took the last press (kept after the release), while it lives.
  Node* LastPressed() const { return lastPressedWatch_.expired() ? nullptr : lastPressed_; }
  // A press, release and click at the centre of the node, delivered to its handler (its own or its
  // nearest ancestor's) without hit testing: a key's press of a control. False when none has one.
  bool Activate(Node& node);

  // Delivered to every listener in registration order; a listener lives while its owner does.
  // Press listeners hear KeyDown, release listeners KeyUp.
  int AddKeyListener(const Lifetime& owner, KeyListener listener);
  int AddKeyReleaseListener(const Lifetime& owner, KeyListener listener);
  int AddKeyFilter(const Lifetime& owner, KeyFilter filter);
  void RemoveKeyListener(int id);
  void KeyDown(const KeyEvent& event);
  void KeyUp(const KeyEvent& event);

  // Something dropped on the window from another program: a file (its path) or a piece of text.
  struct Drop {
    enum class Kind { File, Text };
    Kind kind = Kind::File;
    std::string value;
  };
  using DropListener = std::function<void(const Drop&)>;
  // Delivered to every listener in registration order while its owner lives, input switched off
  // or not: a drop is no press on the scene.
  int AddDropListener(const Lifetime& owner, DropListener listener);
  void Dropped(const Drop& drop);

  // Screen pixels.
  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
  // Input switched off (e.g. during a transition): pointer and key events are ignored.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The top-most hittable node at a canvas point, or nullptr.
  Node* HitTest(Vec2 canvas) const;
  Node* HitTestScreen(Vec2 screen) const;
  // The node whose handler serves events hitting this node: itself or its nearest ancestor
  // with a handler; nullptr when none has one.
  static Node* HandlerNodeFor(Node* node);

 private:
  struct KeyEntry {
    int id;
    Lifetime::Watch owner;
    KeyListener listener;
    bool onRelease = false;
    KeyFilter filter;
  };
  void DeliverKey(const KeyEvent& event, bool release);
  PointerEvent MakeEvent(Vec2 screen) const;
  // The handler node, if it still exists.
  IPointerHandler* LiveHandler() const;
  void ClearPress();

  World& world_;
  float dragThreshold_ = 10.0f;
  bool enabled_ = true;
  bool pressed_ = false;
  bool dragging_ = false;
  Node* pressTarget_ = nullptr;
  Lifetime::Watch pressTargetWatch_;
  Node* handlerNode_ = nullptr;
  Lifetime::Watch handlerWatch_;
  Vec2 pressScreen_;
  Vec2 lastCanvas_;
  std::vector<KeyEntry> keyListeners_;
  int nextKeyId_ = 1;
  int pressCount_ = 0;
  Node* lastPressed_ = nullptr;
  Lifetime::Watch lastPressedWatch_;
  std::vector<std::pair<Lifetime::Watch, DropListener>> dropListeners_;
};

}  // namespace platform
