/*
 * Calls VisibleLayout(false) on an orientation change while WinGame is set, whichever way the
 * device turned.
 */
#include "ui/hud/SmartOrientationHUD.h"

#include "ui/hud/HUDController.h"

namespace ui {

void SmartOrientationHUD::OnDeviceOrientationChanged(bool /*vert*/) {
  if (hud_.WinGame) hud_.VisibleLayout(false);
}

}  // namespace ui
