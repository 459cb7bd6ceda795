#pragma once

#include <functional>
#include <string>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "ui/widgets/Localize.h"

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
  std::function<void()> action;
  // Runs on a tap of an inactive slot.
  std::function<void()> onInactive;
  platform::Text* titleLabel;

  // The title by its tag, in the player's language.
  void Set(const widgets::TaggedText& title, std::function<void()> slotAction);
  bool Active() const { return static_cast<bool>(action); }
  // The title as shown, in the player's language.
  const std::string& Title() const;
  // The title's text by tag (its English beside the tag).
  const widgets::TaggedText& TaggedTitle() const { return taggedTitle_; }

  void OnPointerDown(const platform::PointerEvent&) override;
  void OnPointerUp(const platform::PointerEvent&) override;
  void OnPointerClick(const platform::PointerEvent&) override;

 private:
  widgets::TaggedText taggedTitle_{"", ""};
};

}  // namespace ui
