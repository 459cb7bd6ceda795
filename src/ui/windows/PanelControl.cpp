/*
 * Implements the picture button that the chooser windows repeat in their grid. BuildTemplate
 * stacks the marks, the frame and the picture on one node and keeps pointers to them; InitButton
 * then gives a button its picture and action, and SetActive shows it as chosen or not.
 */
#include "ui/windows/PanelControl.h"

#include <utility>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"

namespace ui {

void PanelControl::SetActive(bool active) {
  if (checkMarkPanelObj) checkMarkPanelObj->SetActive(active);
  if (checkMarkObj) checkMarkObj->SetActive(active);
}

// Reading one mark is enough, since SetActive switches both together.
bool PanelControl::IsMarked() const { return checkMarkObj && checkMarkObj->ActiveSelf(); }

void PanelControl::InitButton(const std::string& sprite, std::function<void()> action) {
  if (buttonImage) buttonImage->SetSprite(sprite);
  if (button) button->onClick = std::move(action);
}

void PanelControl::BuildTemplate(platform::Node& node) {
  // Laid out for a unit cell; the chooser sizes each clone to its grid cell.
  const platform::Vec2 size = node.Size();
  auto* control = node.AddComponent<PanelControl>();
  // The gold plate fills the cell and the frame is 20 units smaller each way, so a chosen picture
  // shows a gold rim 10 units wide. The layers take no touches, which leaves the press to the
  // button on the node itself.
  control->checkMarkPanelObj = widgets::Rounded(&node, "CheckPanel", {0, 0}, size, style::Gold(), 26);
  control->checkMarkPanelObj->SetTouchable(false);
  platform::Node* frame = widgets::Rounded(&node, "Frame", {0, 0}, {size.x - 20, size.y - 20}, style::Row(), 20);
  frame->SetTouchable(false);
  platform::Node* picture = widgets::Box(&node, "Picture", {0, 0}, {size.x - 44, size.y - 44});
  control->buttonImage = picture->AddComponent<platform::Image>();
  control->buttonImage->SetPreserveAspect(true);
  picture->SetTouchable(false);
  control->checkMarkObj = widgets::Rounded(&node, "CheckMark", {size.x / 2 - 40, -size.y / 2 + 40}, {64, 64},
                                           style::Felt(), 32);
  widgets::Label(control->checkMarkObj, "Tick", "OK", {0, 0}, {64, 64}, {32, platform::Color::White(), true});
  control->checkMarkObj->SetTouchable(false);
  control->button = node.AddComponent<UiButton>();
  // Silent here, because the chooser's GeneralClick plays the sound itself.
  control->button->sound.buttonSoundType = storage::ButtonSoundType::None;
  control->SetActive(false);
}

}  // namespace ui
