#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/world/Behaviour.h"
#include "ui/PopUpData.h"

namespace ui {

// The stack of open windows. A window slides in from its side when pushed and slides back out
// when closed; a slide takes 0.4 s. A central window appears and goes at once.
class PopUpAnimator : public platform::Behaviour {
 public:
  enum class Direction { FromLeft = 1, FromRight = 2, FromDown = 3, FromUp = 4, Central = 5 };
  // Progress units per second.
  static constexpr float SPEED = 2.5f;

  std::vector<PopUpData> window;
  int windowsCount = 0;
  bool isAnimating = false;
  bool isForvard = false;
  float animationTime = 0.0f;

  // Pushes a window that already hangs under the holder. A slide still running is ended first
  // by destroying the window it moves.
  void Show(platform::Node* obj, Direction direction, std::function<void()> callback);
  // Slides the top window out, or turns it back when it is still coming in.
  // True when the window that now leaves took a back-key registration.
  bool CloseLastWindow();
  void DestroyLastWindow();
  static platform::Vec2 StartPosition(Direction direction);
  bool IsPresentWindowInPopUp(const std::string& templateName) const;
  // The window the player faces: the top one, or the one under it while the top one slides out;
  // nullptr when there is none.
  const PopUpData* Front() const;

  void Update() override;

 private:
  void Place(const PopUpData& data, platform::Vec2 position) const;
};

}  // namespace ui
