#include "table/SmartOrientationStage.h"

#include "platform/Log.h"
#include "table/ITableHUD.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace table {

void SmartOrientationStage::ToggleBottomPanel() {
  if (view_.hud) view_.hud->ToggleBottomPanel();
}

void SmartOrientationStage::Refresh() { view_.ApplyOrientationLayout(view_.IsPortrait()); }

void SmartOrientationStage::Update() {
  if (pending_ != 0 || view_.LayoutFitsCanvas()) return;
  const bool portrait = view_.IsPortrait();
  view_.ApplyOrientationLayout(portrait);
  if (!portrait) view_.SetDistanceBetweenCard(0.0f);
}

void SmartOrientationStage::OnDeviceOrientationChanged(bool vert) {
  // A newer change replaces one still waiting, so the piles end on the last orientation.
  if (pending_ != 0) StopRoutine(pending_);
  pending_ = StartRoutine([](SmartOrientationStage* self, bool vertical) -> platform::Routine {
    co_await platform::WaitForSeconds(kAnchorWait);
    self->pending_ = 0;
    self->view_.ApplyOrientationLayout(vertical);
    // The end of a turn, for whoever watches the log (the window test waits for it).
    platform::Log::Info("SmartOrientationStage", vertical ? "piles on the portrait anchors" : "piles on the landscape anchors");
  }(this, vert));
}

}  // namespace table
