/*
 * Gives a menu slot its title, colours and tap behaviour. Set stores the action, and whether it is
 * empty decides both the title's colour and which callback a click runs.
 */
#include "ui/hud/PopUpButton.h"

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "ui/widgets/UiStyle.h"

namespace ui {

void PopUpButton::Set(const widgets::TaggedText& title, std::function<void()> slotAction) {
  action = std::move(slotAction);
  taggedTitle_ = title;
  // The action and tag are already stored, so a slot without a label still answers clicks.
  if (!titleLabel) return;
  widgets::ShowTagged(titleLabel, title);
  titleLabel->SetColor(action ? colorSelected : style::Greyed());
}

const std::string& PopUpButton::Title() const {
  static const std::string none;
  // The fallback is static because the returned reference must outlive the call.
  return titleLabel ? titleLabel->String() : none;
}

void PopUpButton::OnPointerDown(const platform::PointerEvent&) { GetNode().SetColor(style::Pressed()); }
void PopUpButton::OnPointerUp(const platform::PointerEvent&) { GetNode().SetColor(platform::Color::White()); }

void PopUpButton::OnPointerClick(const platform::PointerEvent&) {
  if (action) {
    // The action may rebuild this very menu; run a copy.
    const auto run = action;
    run();
  } else if (onInactive) {
    onInactive();
  }
}

}  // namespace ui
