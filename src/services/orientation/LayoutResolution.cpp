/*
 * Picks the least width from the current orientation each frame and writes it before resolving the
 * layout, so the same frame's layout already uses it.
 */
#include "services/orientation/LayoutResolution.h"

#include "platform/scene/LayoutElement.h"
#include "platform/scene/Node.h"
#include "services/orientation/DeviceOrientationHandler.h"

namespace services::orientation {

void LayoutResolution::Update() {
  if (!layoutElement) {
    layoutElement = GetNode().GetComponent<platform::LayoutElement>();
    if (!layoutElement) layoutElement = GetNode().AddComponent<platform::LayoutElement>();
  }
  const DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  // No handler, or one of another world, counts as landscape: 1700.
  const bool vertical = handler != nullptr && handler->GetWorld() == GetWorld() && handler->isVertical;
  layoutElement->minWidth = vertical ? kPortraitWidth : kLandscapeWidth;
  platform::LayoutElement::Resolve(layoutElement->GetNode());
}

}  // namespace services::orientation
