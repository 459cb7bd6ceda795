#pragma once

#include <functional>
#include <string>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace platform {
class Text;
}

namespace ui {

// One slot of a HUD menu. An active slot shows its title in colorSelected and runs its action;
// an inactive one is greyed and only closes the menu.
class PopUpButton : public platform::Component, public platform::IPointerHandler {
 public:
  explicit PopUpButton(platform::Text* title) : titleLabel(title) {}

  platform::Color colorSelected = platform::Color::White();
  // A fixed title of the slot; when set it wins over the model's.
  std::string TitleText;
  std::function<void()> action;
  // Runs on a tap of an inactive slot.
  std::function<void()> onInactive;
  platform::Text* titleLabel;

  void Set(const std::string& title, std::function<void()> slotAction);
  bool Active() const { return static_cast<bool>(action); }
  const std::string& Title() const;

  void OnPointerDown(const platform::PointerEvent&) override;
  void OnPointerUp(const platform::PointerEvent&) override;
  void OnPointerClick(const platform::PointerEvent&) override;
};

}  // namespace ui
