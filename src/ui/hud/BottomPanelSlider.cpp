/*
 * Tweens the panel to its shown or hidden place, or jumps there without a world.
 */
#include "ui/hud/BottomPanelSlider.h"

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace ui {

void BottomPanelSlider::Slide(bool show) {
  shown_ = show;
  const platform::Vec2 to = show ? shownPosition : hiddenPosition;
  platform::Node& node = GetNode();
  platform::World* world = GetWorld();
  if (!world) {
    node.SetLocalPosition(to.x, to.y);
    return;
  }
  // A slide still under way would otherwise compete with the new one.
  world->Tweens().KillAll(node);
  world->Tweens().Move(node, {to.x, to.y, node.LocalPosition().z}, kSlideSeconds, platform::Ease::OutCubic);
}

}  // namespace ui
