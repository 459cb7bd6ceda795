#pragma once

#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Routine.h"

namespace platform {
class Node;
}

namespace ui {

// The win window: empties the saved move list, hides the auto-complete button, plays its effect
// and closes itself after 4 s (its closing callback starts the celebration).
class WinWindowsScreen : public platform::Behaviour {
 public:
  static constexpr double kShowSeconds = 4.0;

  explicit WinWindowsScreen(platform::Node* effect = nullptr) : winEffect(effect) {}

  platform::Node* winEffect = nullptr;
  bool isAnimating = false;
  float timer = 0.0f;

  void Awake() override;
  void Update() override;

  static void BuildTemplate(platform::Node& window);

 private:
  // The glow, the ring of stars and the banner for the canvas of now; returns the effect.
  static platform::Node* BuildView(platform::Node& window);
  // Half the width a landscape canvas leaves between the side stacks of the table, less a margin.
  static float RoomBetweenSideStacks(platform::Vec2 canvas);
  platform::Routine CloseLater();
  void PlayEffect();
  bool started_ = false;
};

}  // namespace ui
