#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform

namespace ui {

class UiButton;

// One day cell of the calendar: its background board (the child "bkg"), the day number, the
// selection halo and the button that picks the day.
class CellView : public platform::Component {
 public:
  platform::Text* dateText = nullptr;
  platform::Node* haloObj = nullptr;
  platform::Color colorDayShow = platform::Color::Black();
  platform::Color colorDayHide = {0.5f, 0.5f, 0.5f, 1.0f};
  std::string boardComplete;
  std::string boardCurrent;
  platform::Image* haloImage = nullptr;
  UiButton* button = nullptr;

  int dateNumb = -1;
  bool isActiveCell = false;

  // Opaque, tappable and interactable; or transparent and inert.
  void SetObjActive(bool active);
  // Back to an open day: open-day board, number shown in grey, no halo.
  void HideComponents();
  void SetDate(int day);
  void SetActiveCell(bool active);
  // The completed-day board in place of the number.
  void ShowGoldMedal();
  void ShowHalo(bool show);
  bool IsActiveCell() const { return isActiveCell; }
  int GetDate() const { return dateNumb; }

  // The background picture now shown.
  const std::string& BoardSprite() const;

 private:
  platform::Image* Background() const;
};

}  // namespace ui
