/*
 * Keeps at most one subscription, known by its handle, where 0 means none. Subscribing again first
 * drops the old one.
 */
#include "services/orientation/VerticalSubscription.h"

#include "services/orientation/DeviceOrientationHandler.h"

namespace services::orientation {

bool VerticalSubscription::Subscribe(const platform::World* world, std::function<void(bool)> listener) {
  Reset();
  DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  if (handler == nullptr || world == nullptr || handler->GetWorld() != world) return false;
  const bool vertical = handler->isVertical;
  // The listener is copied here, not moved, because it is still called on the next line.
  handle_ = handler->SubscribeVertical(listener);
  listener(vertical);
  return true;
}

void VerticalSubscription::Reset() {
  if (handle_ == 0) return;
  const int handle = handle_;
  // Cleared before leaving, so another Reset finds nothing to do.
  handle_ = 0;
  if (DeviceOrientationHandler::destroyed()) return;
  if (DeviceOrientationHandler* handler = DeviceOrientationHandler::current()) handler->UnsubscribeVertical(handle);
}

}  // namespace services::orientation
