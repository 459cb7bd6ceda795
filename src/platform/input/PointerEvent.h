#pragma once

#include "platform/scene/Geometry.h"

namespace platform {

class Node;

struct PointerEvent {
  Vec2 screenPosition;       // pixels, y down, as the backend reported it
  Vec2 canvasPosition;       // canvas units, y up
  Vec2 pressScreenPosition;  // where the pointer went down
  Vec2 pressCanvasPosition;
  Vec2 canvasDelta;          // movement since the previous pointer event, canvas units
  Node* target = nullptr;    // the node that was hit at the press
  Node* handlerNode = nullptr;  // the node whose handler receives the event
};

// Receives pointer events for a node and its untouched descendants. Every method is optional.
// The node that received the press keeps receiving drag and release events.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // A release without a drag.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // A turn of the mouse wheel over the node, in notches (positive: away from the player, which
  // scrolls back towards the top). False passes it to the next handler up the tree.
  virtual bool OnScroll(const PointerEvent&, float /*notches*/) { return false; }
};

}  // namespace platform
