#pragma once

#include "platform/world/Behaviour.h"

namespace app {

// Keeps the table's background under everything, the HUD bars included. The HUD puts itself
// behind the table when it starts (its bars leave the table's cards above them), and the table
// keeps its full-canvas background inside its own node; without this the background would hide
// the bars and buttons.
class BackdropOrder : public platform::Behaviour {
 public:
  static constexpr const char* kBackgroundPath = "Stage/Background";
  static constexpr const char* kBackgroundName = "Background";

  void Update() override;
};

}  // namespace app
