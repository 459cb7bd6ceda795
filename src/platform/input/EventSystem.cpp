/*
 * Finds the node under a pointer by walking the scene tree and delivers pointer, wheel, key and
 * drop input to handlers and listeners. PointerDown fixes the press target and its handler, and
 * PointerMove and PointerUp send to that same handler without hit testing again, until ClearPress
 * forgets it. Nodes are held as raw pointers paired with a lifetime watch, since handler code may
 * destroy them between two deliveries; check the watch before following the pointer. Wheel and
 * Activate build their own events and leave the press state alone.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/world/Guard.h"
#include "platform/world/World.h"

namespace platform {
namespace {

// Top-most first: the last node in drawing order is visited first, so the first hit wins.
Node* HitTopMost(Node& node, Vec3 parentPosition, Vec2 parentScale, Vec2 point) {
  // Hides the whole subtree, whereas an untouchable node further down is passed over alone and its
  // children can still be hit.
  if (!node.ActiveSelf() || node.IsDestroyPending()) return nullptr;
  // The offset is scaled by the ancestors' scale only; the node's own scale affects its size and
  // its children.
  const Vec3 local = node.LocalPosition();
  const Vec3 position{parentPosition.x + local.x * parentScale.x, parentPosition.y + local.y * parentScale.y,
                      parentPosition.z + local.z};
  const Vec2 scale{parentScale.x * node.LocalScale().x, parentScale.y * node.LocalScale().y};
  const auto& children = node.Children();
  // Children are tried before the node itself and regardless of its rectangle, so a child lying
  // outside its parent can be hit.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Node* hit = HitTopMost(**it, position, scale, point)) return hit;
  }
  if (!node.Touchable() || (!node.GetDrawable() && !node.PointerHandler())) return nullptr;
  const float width = node.Size().x * scale.x;
  const float height = node.Size().y * scale.y;
  // The position is where the pivot lies. With size 20, scale 2 and pivot 0.5 at x = 100, the
  // width is 40 and the rectangle starts at 80.
  const Rect rect{position.x - node.Pivot().x * width, position.y - node.Pivot().y * height, width, height};
  return rect.Contains(point) ? &node : nullptr;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {}

Node* EventSystem::HitTest(Vec2 canvas) const {
  return HitTopMost(const_cast<World&>(world_).Root(), {}, {1.0f, 1.0f}, canvas);
}

Node* EventSystem::HitTestScreen(Vec2 screen) const { return HitTest(world_.ScreenToCanvas(screen)); }

Node* EventSystem::HandlerNodeFor(Node* node) {
  // A null node gives nullptr, which lets Wheel pass the root's parent without a check.
  for (; node; node = node->Parent()) {
    if (node->PointerHandler()) return node;
  }
  return nullptr;
}

PointerEvent EventSystem::MakeEvent(Vec2 screen) const {
  PointerEvent event;
  event.screenPosition = screen;
  event.canvasPosition = world_.ScreenToCanvas(screen);
  event.pressScreenPosition = pressScreen_;
  event.pressCanvasPosition = world_.ScreenToCanvas(pressScreen_);
  // Measured from the previous event, so PointerMove must build its event before it updates
  // lastCanvas_.
  event.canvasDelta = event.canvasPosition - lastCanvas_;
  event.target = pressTargetWatch_.expired() ? nullptr : pressTarget_;
  event.handlerNode = handlerWatch_.expired() ? nullptr : handlerNode_;
  return event;
}

// Asked again before each delivery, because the step before may have destroyed the node, taken its
// handler away or cancelled the press.
IPointerHandler* EventSystem::LiveHandler() const {
  if (!handlerNode_ || handlerWatch_.expired()) return nullptr;
  return handlerNode_->PointerHandler();
}

// Leaves lastPressed_ and pressCount_ as they are, since both outlive the press.
void EventSystem::ClearPress() {
  pressed_ = false;
  dragging_ = false;
  pressTarget_ = nullptr;
  pressTargetWatch_.reset();
  handlerNode_ = nullptr;
  handlerWatch_.reset();
}

void EventSystem::PointerDown(Vec2 screen) {
  if (!enabled_) return;
  World::BusyScope busy(world_);
  // A second press without a release starts afresh; the earlier handler gets no further event.
  ClearPress();
  ++pressCount_;
  pressed_ = true;
  pressScreen_ = screen;
  lastCanvas_ = world_.ScreenToCanvas(screen);
  pressTarget_ = HitTestScreen(screen);
  if (pressTarget_) pressTargetWatch_ = pressTarget_->Watcher();
  handlerNode_ = HandlerNodeFor(pressTarget_);
  if (handlerNode_) handlerWatch_ = handlerNode_->Watcher();
  // Null when the press hit no handler, so a press on empty space also forgets the previous one.
  lastPressed_ = handlerNode_;
  lastPressedWatch_ = handlerWatch_;
  if (IPointerHandler* handler = LiveHandler()) {
    const PointerEvent event = MakeEvent(screen);
    Guarded("OnPointerDown", handlerNode_->Name(), [&] { handler->OnPointerDown(event); });
  }
}

void EventSystem::PointerMove(Vec2 screen) {
  if (!enabled_ || !pressed_) return;
  World::BusyScope busy(world_);
  const PointerEvent event = MakeEvent(screen);
  // Updated below the threshold too, so a drag's first delta covers just the latest move. With a
  // threshold of 10, moves to 6 and then 12 pixels begin the drag with a delta worth 6.
  lastCanvas_ = event.canvasPosition;
  if (!dragging_) {
    if ((screen - pressScreen_).Length() < dragThreshold_) return;
    dragging_ = true;
    if (IPointerHandler* handler = LiveHandler()) Guarded("OnBeginDrag", handlerNode_->Name(), [&] { handler->OnBeginDrag(event); });
  }
  // Follows OnBeginDrag at once with the same event, so the move that starts a drag is also its
  // first step.
  if (IPointerHandler* handler = LiveHandler()) Guarded("OnDrag", handlerNode_->Name(), [&] { handler->OnDrag(event); });
}

void EventSystem::PointerUp(Vec2 screen) {
  if (!enabled_ || !pressed_) return;
  World::BusyScope busy(world_);
  const PointerEvent event = MakeEvent(screen);
  // Read before OnPointerUp, whose handler may cancel the press and reset dragging_.
  const bool wasDragging = dragging_;
  if (IPointerHandler* handler = LiveHandler()) Guarded("OnPointerUp", handlerNode_->Name(), [&] { handler->OnPointerUp(event); });
  if (wasDragging) {
    if (IPointerHandler* handler = LiveHandler()) Guarded("OnEndDrag", handlerNode_->Name(), [&] { handler->OnEndDrag(event); });
  } else {
    // The click goes to the pressed handler even if the release lies just off its node, as long as
    // no drag began.
    if (IPointerHandler* handler = LiveHandler()) Guarded("OnPointerClick", handlerNode_->Name(), [&] { handler->OnPointerClick(event); });
  }
  ClearPress();
}

bool EventSystem::Wheel(Vec2 screen, float notches) {
  if (!enabled_ || notches == 0.0f) return false;
  World::BusyScope busy(world_);
  PointerEvent event;
  event.screenPosition = screen;
  event.canvasPosition = world_.ScreenToCanvas(screen);
  event.pressScreenPosition = screen;
  event.pressCanvasPosition = event.canvasPosition;
  event.target = HitTestScreen(screen);
  for (Node* node = HandlerNodeFor(event.target); node; node = HandlerNodeFor(node->Parent())) {
    event.handlerNode = node;
    bool taken = false;
    const Lifetime::Watch alive = node->Watcher();
    Guarded("OnScroll", node->Name(), [&] { taken = node->PointerHandler()->OnScroll(event, notches); });
    // Once the node is gone its parent can't be read, so the walk ends there.
    if (taken || alive.expired()) return taken;
  }
  return false;
}

void EventSystem::CancelPointer() { ClearPress(); }

bool EventSystem::Activate(Node& node) {
  if (!enabled_) return false;
  Node* handlerNode = HandlerNodeFor(&node);
  if (!handlerNode) return false;
  World::BusyScope busy(world_);
  const Lifetime::Watch alive = handlerNode->Watcher();
  PointerEvent event;
  event.canvasPosition = node.WorldRect().Center();
  event.screenPosition = world_.CanvasToScreen(event.canvasPosition);
  event.pressCanvasPosition = event.canvasPosition;
  event.pressScreenPosition = event.screenPosition;
  event.target = &node;
  event.handlerNode = handlerNode;
  // Each step may close the window that holds the control.
  const auto deliver = [&](const char* what, void (IPointerHandler::*step)(const PointerEvent&)) {
    // Stricter than LiveHandler: a node merely marked for destruction gets no further step either.
    // Activate still returns true then.
    if (alive.expired() || handlerNode->IsDestroyPending() || !handlerNode->PointerHandler()) return;
    IPointerHandler* handler = handlerNode->PointerHandler();
    Guarded(what, handlerNode->Name(), [&] { (handler->*step)(event); });
  };
  deliver("OnPointerDown", &IPointerHandler::OnPointerDown);
  deliver("OnPointerUp", &IPointerHandler::OnPointerUp);
  deliver("OnPointerClick", &IPointerHandler::OnPointerClick);
  return true;
}

void EventSystem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_) ClearPress();
}

// Listeners, release listeners and filters share one list and one id counter, so RemoveKeyListener
// serves all three.
int EventSystem::AddKeyListener(const Lifetime& owner, KeyListener listener) {
  const int id = nextKeyId_++;
  keyListeners_.push_back({id, owner.Watcher(), std::move(listener), false, nullptr});
  return id;
}

int EventSystem::AddKeyReleaseListener(const Lifetime& owner, KeyListener listener) {
  const int id = nextKeyId_++;
  keyListeners_.push_back({id, owner.Watcher(), std::move(listener), true, nullptr});
  return id;
}

int EventSystem::AddKeyFilter(const Lifetime& owner, KeyFilter filter) {
  const int id = nextKeyId_++;
  keyListeners_.push_back({id, owner.Watcher(), nullptr, false, std::move(filter)});
  return id;
}

void EventSystem::RemoveKeyListener(int id) {
  for (auto& entry : keyListeners_) {
    if (entry.id == id) {
      // Erased after delivery; safe inside a listener.
      entry.listener = nullptr;
      // Both are cleared because DeliverKey erases an entry only when it has neither, or when its
      // owner is gone.
      entry.filter = nullptr;
    }
  }
}

int EventSystem::AddDropListener(const Lifetime& owner, DropListener listener) {
  dropListeners_.emplace_back(owner.Watcher(), std::move(listener));
  return static_cast<int>(dropListeners_.size());
}

void EventSystem::Dropped(const Drop& drop) {
  World::BusyScope busy(world_);
  std::erase_if(dropListeners_, [](const auto& entry) { return !entry.second || entry.first.expired(); });
  // Copied: a listener may add listeners.
  const auto listeners = dropListeners_;
  for (const auto& entry : listeners) {
    // Checked again, as an earlier listener may have destroyed this owner.
    if (entry.first.expired()) continue;
    Guarded("drop listener", [&] { entry.second(drop); });
  }
}

void EventSystem::KeyDown(const KeyEvent& event) { DeliverKey(event, false); }

void EventSystem::KeyUp(const KeyEvent& event) { DeliverKey(event, true); }

void EventSystem::DeliverKey(const KeyEvent& event, bool release) {
  if (!enabled_) return;
  World::BusyScope busy(world_);
  std::erase_if(keyListeners_, [](const KeyEntry& e) { return (!e.listener && !e.filter) || e.owner.expired(); });
  // Fixed before delivery: with 3 entries, one added by a listener lands at index 3 and first
  // hears the next key.
  const std::size_t count = keyListeners_.size();
  // Filters see presses only, so release listeners hear the release of a key whose press was
  // taken.
  if (!release) {
    for (std::size_t i = 0; i < count; ++i) {
      KeyFilter filter = keyListeners_[i].filter;
      if (!filter || keyListeners_[i].owner.expired()) continue;
      bool taken = false;
      Guarded(std::string("key filter for ") + KeyName(event.key), [&] { taken = filter(event); });
      if (taken) return;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Copied: the listener may add listeners, which moves the vector.
    if (keyListeners_[i].onRelease != release) continue;
    // Empty for a filter's entry, and for a listener removed earlier in this delivery.
    KeyListener listener = keyListeners_[i].listener;
    if (!listener || keyListeners_[i].owner.expired()) continue;
    Guarded(std::string("key listener for ") + KeyName(event.key), [&] { listener(event); });
  }
}

}  // namespace platform
