#pragma once

#include "services/orientation/CanvasSmartOrientation.h"

namespace services::orientation {

// A canvas that matches the width while the handler reports vertical, the height otherwise.
class SmartOrientationSimple : public CanvasSmartOrientation {
 public:
  void OnDeviceOrientationChanged(bool vert) override;
};

}  // namespace services::orientation
