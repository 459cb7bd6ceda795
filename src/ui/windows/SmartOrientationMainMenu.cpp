/*
 * Sets the least heights of the main menu's two areas for the current orientation, on waking and
 * on each announced change.
 */
#include "ui/windows/SmartOrientationMainMenu.h"

#include "platform/scene/LayoutElement.h"
#include "platform/world/World.h"

namespace ui {

void SmartOrientationMainMenu::Awake() {
  if (subscription_.Subscribe(GetWorld(), [this](bool vertical) { OnVerticalOrientationChanged(vertical); })) return;
  OnVerticalOrientationChanged(GetWorld()->GetOrientation() == platform::Orientation::Portrait);
}

void SmartOrientationMainMenu::OnVerticalOrientationChanged(bool vertical) {
  // Both heights are set before the relayout callback runs, so the new layout already reads them.
  if (layoutElement) layoutElement->minHeight = vertical ? kPortraitHeight : kLandscapeHeight;
  if (layoutElementButtons) layoutElementButtons->minHeight = vertical ? kPortraitButtonsHeight : kLandscapeButtonsHeight;
  if (relayout_) relayout_();
}

}  // namespace ui
