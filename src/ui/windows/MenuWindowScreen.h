#pragma once

#include <memory>

#include "control/IMenuView.h"
#include "platform/world/Behaviour.h"

namespace platform {
class Node;
}

namespace control {
class MainMenuScreen;
}

namespace ui {

// The menu window. Its script hands straight over to play once the window is on the stack, so
// the game opens onto the table.
class MenuWindowScreen : public platform::Behaviour, public control::IMenuView {
 public:
  MenuWindowScreen();
  ~MenuWindowScreen() override;

  void Start() override;
  void Set2xActive(bool active) override;

  platform::Node* twoX = nullptr;

  static void BuildTemplate(platform::Node& window);

 private:
  std::unique_ptr<control::MainMenuScreen> script_;
};

}  // namespace ui
