#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "ui/hud/ButtonModel.h"

namespace platform {
class Node;
}

namespace ui {

class PopUpButton;

// A HUD menu of up to as many entries as it has slots. With stacked slots the panel grows upward
// from its bottom edge to hold the entries shown, never below its orientation's minimum height.
class PopUpWindow : public platform::Component {
 public:
  int portraitYoffset = 0;
  int lanscapeYoffset = 0;
  platform::Node* height = nullptr;
  std::vector<PopUpButton*> popUpButtons;

  bool stackSlots = false;
  float rowHeight = 120.0f;
  float padding = 30.0f;
  // The tallest the stacked panel may grow (0: no limit); more rows than fit at rowHeight close
  // up, each shrunk alike, so every entry stays on the screen.
  float maxHeight = 0.0f;

  void show(const ButtonModel& model);
  // Raises std::out_of_range for more models than slots.
  void show(const std::vector<ButtonModel>& models);
  void hide();
  bool isOpened() const;
  void ChangeOffsetY(bool isPortrait);

 private:
  void Arrange();
  bool portrait_ = true;
};

}  // namespace ui
