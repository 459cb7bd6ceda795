/*
 * Keeps what one day cell shows and whether it can be picked. Cells are reused from month to
 * month, so HideComponents undoes what a medal or the halo left behind before a new state is
 * applied. The text, halo and button are optional, and a missing one is skipped.
 */
#include "ui/calendar/CellView.h"

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "ui/widgets/UiButton.h"

namespace ui {
namespace {
// Lets BoardSprite return a reference that stays valid when there is no background image.
const std::string kNoSprite;
}

platform::Image* CellView::Background() const {
  platform::Node* bkg = GetNode().FindChild("bkg");
  return bkg ? bkg->GetComponent<platform::Image>() : nullptr;
}

const std::string& CellView::BoardSprite() const {
  const platform::Image* image = Background();
  return image ? image->Sprite() : kNoSprite;
}

void CellView::SetObjActive(bool active) {
  platform::Node& node = GetNode();
  node.SetTouchable(active);
  if (button) button->SetInteractable(active);
  // After the button's own tint, which fades a disabled button to half.
  node.SetAlpha(active ? 1.0f : 0.0f);
}

void CellView::HideComponents() {
  if (platform::Image* image = Background()) image->SetSprite(boardCurrent);
  if (dateText) {
    // ShowGoldMedal switches the number off, so a reused cell would stay blank without this.
    dateText->GetNode().SetActive(true);
    dateText->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
  }
  if (haloObj) haloObj->SetActive(false);
}

void CellView::SetDate(int day) {
  dateNumb = day;
  if (dateText) dateText->SetString(std::to_string(day));
}

// Sets the flag, the button and the number's colour together, so a greyed day cannot be tapped.
void CellView::SetActiveCell(bool active) {
  isActiveCell = active;
  if (button) button->SetInteractable(active);
  if (dateText) dateText->SetColor(active ? colorDayShow : colorDayHide);
}

void CellView::ShowGoldMedal() {
  if (dateText) dateText->GetNode().SetActive(false);
  if (platform::Image* image = Background()) image->SetSprite(boardComplete);
}

void CellView::ShowHalo(bool show) {
  if (haloObj) haloObj->SetActive(show);
}

}  // namespace ui
