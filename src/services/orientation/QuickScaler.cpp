/*
 * Start ties Apply to the vertical subscription, which calls it at once when the world has a
 * handler and again on later changes.
 */
#include "services/orientation/QuickScaler.h"

#include "platform/scene/Node.h"
#include "services/orientation/DeviceOrientationHandler.h"

namespace services::orientation {

void QuickScaler::Start() {
  subscription_.Subscribe(GetWorld(), [this](bool vert) {
    // A change that arrives while disabled is dropped, so the old scale stays until another one
    // comes.
    if (IsActiveAndEnabled()) Apply(vert);
  });
}

void QuickScaler::Apply(bool vert) {
  platform::Node* target = rect ? rect : trans;
  if (target == nullptr) return;
  const DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  const bool tablet = handler != nullptr && handler->isIpad;
  target->SetLocalScale(vert ? (tablet ? portraitScaleIpad : portraitScale) : landscaleScale);
}

}  // namespace services::orientation
