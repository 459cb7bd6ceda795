/*
 * Fills a menu's slots from a list of entries and sizes the panel around them. show() hides the
 * window, rebuilds the slots, lays them out and only then reveals it; Arrange() counts active
 * slots, so it has to run after they are switched on.
 */
#include "ui/hud/PopUpWindow.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Node.h"
#include "ui/hud/PopUpButton.h"

namespace ui {

void PopUpWindow::show(const ButtonModel& model) { show(std::vector<ButtonModel>{model}); }

void PopUpWindow::show(const std::vector<ButtonModel>& models) {
  // Checked before anything changes, so a refused list leaves the open menu as it was.
  if (models.size() > popUpButtons.size()) {
    throw std::out_of_range("PopUpWindow: " + std::to_string(models.size()) + " entries for " +
                            std::to_string(popUpButtons.size()) + " slots");
  }
  hide();
  for (PopUpButton* slot : popUpButtons) slot->GetNode().SetActive(false);
  for (std::size_t i = 0; i < models.size(); ++i) {
    PopUpButton* slot = popUpButtons[i];
    slot->Set(models[i].getTitle(), models[i].getAction());
    slot->onInactive = [this] { hide(); };
    slot->GetNode().SetActive(true);
  }
  Arrange();
  GetNode().SetActive(true);
}

void PopUpWindow::hide() { GetNode().SetActive(false); }

bool PopUpWindow::isOpened() const {
  // A window shown with an empty list counts as closed, since its first slot is inactive.
  return GetNode().ActiveSelf() && !popUpButtons.empty() && popUpButtons.front()->GetNode().ActiveSelf();
}

void PopUpWindow::ChangeOffsetY(bool isPortrait) {
  portrait_ = isPortrait;
  Arrange();
}

void PopUpWindow::Arrange() {
  if (!height) return;
  const float minimum = static_cast<float>(portrait_ ? portraitYoffset : lanscapeYoffset);
  if (!stackSlots) {
    // Without stacking the height is only ever raised to the minimum, never lowered.
    height->SetSize({height->Size().x, std::max(minimum, height->Size().y)});
    return;
  }
  int shown = 0;
  for (PopUpButton* slot : popUpButtons) shown += slot->GetNode().ActiveSelf() ? 1 : 0;
  float pitch = rowHeight;
  // Three rows at 120 with padding 30 need 420; under a maxHeight of 300 the pitch becomes 240 / 3
  // = 80 and each slot scales to two thirds.
  if (maxHeight > 0 && shown > 0 && static_cast<float>(shown) * pitch + 2 * padding > maxHeight) {
    pitch = (maxHeight - 2 * padding) / static_cast<float>(shown);
  }
  const float scale = std::min(1.0f, pitch / rowHeight);
  const float needed = static_cast<float>(shown) * pitch + 2 * padding;
  const float h = std::max(minimum, needed);
  // The bottom edge stays where the window sits; the panel grows upward.
  height->SetSize({height->Size().x, h});
  height->SetLocalPosition(0, h / 2);
  // Rows are placed from the top down by their centres: at height 420 they sit at 330, 210 and 90.
  // Inactive slots leave no gap.
  float y = h - padding - pitch / 2;
  for (PopUpButton* slot : popUpButtons) {
    if (!slot->GetNode().ActiveSelf()) continue;
    slot->GetNode().SetLocalPosition(0, y);
    slot->GetNode().SetLocalScale(scale);
    y -= pitch;
  }
}

}  // namespace ui
