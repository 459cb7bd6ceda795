#pragma once

#include <string>
#include <vector>

#include "platform/world/Behaviour.h"

namespace platform {
class Node;
}

namespace ui {

class PanelControl;

// A window of picture buttons, one per entry of a picture list; a press makes that entry the
// setting's value at once. The three choosers differ only in their list, their setting and what
// a choice does besides.
class PictureChooserScreen : public platform::Behaviour {
 public:
  platform::Node* parentConteinerRT = nullptr;
  std::vector<PanelControl*> panelControl;

  void Start() override;
  // Lays out one button per picture and marks the current choice.
  void SpawnPanels(const std::vector<std::string>& pictures);
  void GeneralClick(int index);
  void OnBack();

  // The stored index, or 0 (logged) when it is outside the list.
  int CurrentIndex() const;

 protected:
  virtual std::vector<std::string> Pictures() const = 0;
  virtual int& Setting() const = 0;
  virtual void OnChosen() {}
  // Width over height of a picture.
  virtual float AspectRatio() const = 0;

  // The window and its grid, titled; the chooser component is added by the caller.
  static void BuildFrame(platform::Node& window, PictureChooserScreen& screen, const std::string& title);

 private:
  bool started_ = false;
};

}  // namespace ui
