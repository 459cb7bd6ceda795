#pragma once

#include "platform/world/Routine.h"
#include "services/orientation/CanvasSmartOrientation.h"
#include "table/IOrientationLayout.h"

namespace table {

class SolitaireStageViewHelperClass;

// The table's canvas adapter: a second after the orientation changes, the piles move to the
// anchors of the new orientation and hand, and the slots take the card scale of that orientation.
class SmartOrientationStage : public services::orientation::CanvasSmartOrientation, public IOrientationLayout {
 public:
  static constexpr double kAnchorWait = 1.0;

  explicit SmartOrientationStage(SolitaireStageViewHelperClass& view) : view_(view) {}

  // The piles at once, as the table re-applies its look: a layout of its own orientation.
  void Refresh() override;
  void OnDeviceOrientationChanged(bool vert) override;
  // A window resized within one orientation: the piles follow at once (no turn to wait for),
  // and landscape columns close up to their new room.
  void Update() override;
  // Forwards to the HUD's bottom panel, when there is a HUD.
  void ToggleBottomPanel();

 private:
  SolitaireStageViewHelperClass& view_;
  platform::RoutineId pending_ = 0;
};

}  // namespace table
