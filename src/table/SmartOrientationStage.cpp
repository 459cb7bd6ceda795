#include "table/SmartOrientationStage.h"

#include "platform/world/Routine.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace table {

using services::orientation::DeviceOrientationHandler;

void SmartOrientationStage::Start() {
  DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  if (handler == nullptr || handler->GetWorld() != GetWorld()) return;
  subscription_ = handler->SubscribeVertical([this](bool vert) { OnDeviceOrientationChanged(vert); });
}

void SmartOrientationStage::OnDestroy() {
  if (subscription_ == 0 || DeviceOrientationHandler::destroyed()) return;
  if (DeviceOrientationHandler* handler = DeviceOrientationHandler::current()) handler->UnsubscribeVertical(subscription_);
}

void SmartOrientationStage::Refresh() { view_.ApplyOrientationLayout(view_.IsPortrait()); }

void SmartOrientationStage::OnDeviceOrientationChanged(bool vert) {
  // A newer change replaces one still waiting, so the piles end on the last orientation.
  if (pending_ != 0) StopRoutine(pending_);
  pending_ = StartRoutine([](SmartOrientationStage* self, bool vertical) -> platform::Routine {
    co_await platform::WaitForSeconds(kAnchorWait);
    self->pending_ = 0;
    self->view_.ApplyOrientationLayout(vertical);
  }(this, vert));
}

}  // namespace table
