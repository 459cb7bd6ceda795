#include "services/orientation/QuickOrientationToggle.h"

#include "platform/scene/Node.h"
#include "services/orientation/DeviceOrientationHandler.h"

namespace services::orientation {

void QuickOrientationToggle::Start() {
  const DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  // Without a handler the wanted orientation is the phone's: upright.
  const bool upright = handler == nullptr || handler->GetWorld() != GetWorld() ||
                       platform::Device::IsVertical(handler->deviceOrientation());
  if (portrait) portrait->SetActive(upright);
  if (landscape) landscape->SetActive(!upright);
}

}  // namespace services::orientation
