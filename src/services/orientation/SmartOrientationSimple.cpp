/*
 * Reads the orientation through HandlerVertical and ignores the flag it is passed.
 */
#include "services/orientation/SmartOrientationSimple.h"

namespace services::orientation {

void SmartOrientationSimple::OnDeviceOrientationChanged(bool /*vert*/) {
  matchWidthOrHeight = HandlerVertical() ? 0.0f : 1.0f;
}

}  // namespace services::orientation
