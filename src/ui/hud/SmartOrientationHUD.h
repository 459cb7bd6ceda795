#pragma once

#include "services/orientation/CanvasSmartOrientation.h"

namespace ui {

class HUDController;

// The HUD's canvas adapter: its portrait and landscape layouts follow the orientation, and a won
// game keeps the HUD hidden through a turn.
class SmartOrientationHUD : public services::orientation::CanvasSmartOrientation {
 public:
  explicit SmartOrientationHUD(HUDController& hud) : hud_(hud) {}
  void OnDeviceOrientationChanged(bool vert) override;

 private:
  HUDController& hud_;
};

}  // namespace ui
