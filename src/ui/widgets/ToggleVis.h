#pragma once

#include <functional>
#include <string>

#include "platform/world/Behaviour.h"

namespace platform {
class Node;
}

namespace ui {

class UiButton;

// An on/off switch: a tap flips it, shows onObject exactly while it is on and offObject exactly
// while it is off, then tells its listener the new value.
class ToggleVis : public platform::Behaviour {
 public:
  platform::Node* onObject = nullptr;
  platform::Node* offObject = nullptr;
  UiButton* toggle = nullptr;
  // Runs after every change made by the player, not after Init.
  std::function<void(bool)> onValueChanged;

  // Takes the switch's button from its own node and listens to it.
  void Awake() override;
  void OnDestroy() override;

  // Sets the state without telling the listener.
  void Init(bool isOn);
  bool GetValue() const { return isOn_; }
  // What a tap does.
  void Flip();

  // A switch of this size centred at a point of the parent: a track with its knob left (off) or
  // right (on).
  static ToggleVis* Make(platform::Node* parent, const std::string& name, float x, float y);

 private:
  void ShowState();
  bool isOn_ = false;
};

}  // namespace ui
