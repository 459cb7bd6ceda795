#pragma once

#include <memory>

#include "control/IMenuView.h"
#include "platform/world/Behaviour.h"

namespace platform {
class LayoutElement;
class Node;
}  // namespace platform

namespace control {
class MainMenuScreen;
}

namespace ui {

// The menu window: the game's name over its buttons (play, the daily challenge, the settings),
// open until the player picks one.
class MenuWindowScreen : public platform::Behaviour, public control::IMenuView {
 public:
  MenuWindowScreen();
  ~MenuWindowScreen() override;

  void Start() override;
  void Set2xActive(bool active) override;

  void OnPlay();
  void OnCalendar();
  void OnSettings();

  // Stacks the logo area over the buttons at the heights their layout elements ask, the buttons
  // spread evenly over theirs, and fits the whole to the window.
  void LayOut();

  platform::Node* twoX = nullptr;
  // The column that holds the logo and the buttons.
  platform::Node* content = nullptr;
  platform::LayoutElement* layoutElement = nullptr;
  platform::LayoutElement* layoutElementButtons = nullptr;

  static void BuildTemplate(platform::Node& window);

 private:
  std::unique_ptr<control::MainMenuScreen> script_;
};

}  // namespace ui
