#pragma once

#include "platform/world/Behaviour.h"
#include "table/IOrientationLayout.h"

namespace table {

class SolitaireStageViewHelperClass;

// The table's canvas adapter: a second after the orientation changes, the piles move to the
// anchors of the new orientation and hand, and the slots take the card scale of that orientation.
class SmartOrientationStage : public platform::Behaviour, public IOrientationLayout {
 public:
  static constexpr double kAnchorWait = 1.0;

  explicit SmartOrientationStage(SolitaireStageViewHelperClass& view) : view_(view) {}

  void Start() override;
  void OnDestroy() override;
  void Refresh() override;
  void OnDeviceOrientationChanged(bool vert);

 private:
  SolitaireStageViewHelperClass& view_;
  int subscription_ = 0;
  platform::RoutineId pending_ = 0;
};

}  // namespace table
