#include "services/orientation/LayoutResolution.h"

#include "platform/scene/Node.h"
#include "services/orientation/DeviceOrientationHandler.h"

namespace services::orientation {

void LayoutResolution::Update() {
  platform::Node* element = layoutElement ? layoutElement : &GetNode();
  const DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  const bool vertical = handler != nullptr && handler->GetWorld() == GetWorld() && handler->isVertical;
  element->SetSize({vertical ? kPortraitWidth : kLandscapeWidth, element->Size().y});
}

}  // namespace services::orientation
