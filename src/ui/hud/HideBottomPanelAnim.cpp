/*
 * Moves the panel between two anchors a step per frame. ShowPanel sets the target and either
 * starts the slide or places the panel at once; Update then works out the progress from the node's
 * current position, so a slide reversed halfway carries on from where it is.
 */
#include "ui/hud/HideBottomPanelAnim.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/world/Routine.h"
#include "platform/world/World.h"

namespace ui {

void HideBottomPanelAnim::ShowPanel(bool open) {
  // Runs before is_open changes, so the callback still sees the old state through Shown().
  if (open && onOpening) onOpening();
  is_open = open;
  // A panel out of sight (the other orientation's) is shown again already in its place.
  if (GetNode().ActiveInHierarchy()) {
    anim = true;
  } else {
    anim = false;
    PlaceOnAnchor();
  }
}

void HideBottomPanelAnim::Start() {
  // The pointer is passed as a parameter because the coroutine keeps its parameters, while a
  // capture would be lost with the temporary lambda.
  StartRoutine([](HideBottomPanelAnim* self) -> platform::Routine {
    co_await platform::WaitForSeconds(kPlaceDelay);
    self->PlaceOnAnchor();
  }(this));
}

void HideBottomPanelAnim::PlaceOnAnchor() {
  const platform::Vec2 at = is_open ? openedAnchor : closedAnchor;
  GetNode().SetLocalPosition(at.x, at.y);
}

void HideBottomPanelAnim::Update() {
  if (!anim) return;
  const platform::World* world = GetWorld();
  if (world == nullptr) return;
  platform::Node& node = GetNode();
  // Along the line from the closed place to the opened one, in units of that line's length.
  const platform::Vec2 way = openedAnchor - closedAnchor;
  const float length = std::hypot(way.x, way.y);
  // Equal anchors leave no line to project on, and the divisions below would be by zero.
  if (length <= 0.0f) {
    anim = false;
    PlaceOnAnchor();
    return;
  }
  const platform::Vec2 canvas = world->CanvasSize();
  const float extent = std::abs(way.y) >= std::abs(way.x) ? canvas.y : canvas.x;
  const platform::Vec3 p = node.LocalPosition();
  float t = std::clamp(((p.x - closedAnchor.x) * way.x + (p.y - closedAnchor.y) * way.y) / (length * length), 0.0f,
                       1.0f);
  // With an extent of 2000, a way of 400 and a frame of 0.02 s, the step is 0.02 * 2 * 2000 / 400
  // = 0.2, about five frames for a full slide.
  const float step = static_cast<float>(GetTime().deltaTime) * 2.0f * extent / length;
  t += is_open ? step : -step;
  if (t <= 0.0f || t >= 1.0f) {
    anim = false;
    PlaceOnAnchor();
    return;
  }
  node.SetLocalPosition(platform::Vec3{closedAnchor.x + way.x * t, closedAnchor.y + way.y * t, 0.0f});
}

}  // namespace ui
