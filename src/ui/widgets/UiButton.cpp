/*
 * Passes pointer events on to the tint, the sound and the action while interactable_ is true; each
 * handler checks the flag itself.
 */
#include "ui/widgets/UiButton.h"

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "ui/widgets/UiStyle.h"

namespace ui {

void UiButton::OnPointerDown(const platform::PointerEvent&) {
  if (!interactable_) return;
  Tint(style::Pressed());
  try {
    sound.OnPointerDown();
  } catch (const std::exception& e) {
    // A package without sounds still has working buttons.
    platform::Log::Warning("[UI] ", std::string("button sound: ") + e.what());
  }
}

void UiButton::OnPointerUp(const platform::PointerEvent&) {
  // A button disabled during a press keeps its faded tint, since the release no longer whitens it.
  if (interactable_) Tint(platform::Color::White());
}

void UiButton::OnPointerClick(const platform::PointerEvent&) {
  // An empty action is allowed and makes the click do nothing.
  if (interactable_ && onClick) onClick();
}

void UiButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Tint(interactable ? platform::Color::White() : platform::Color::White().WithAlpha(0.45f));
}

void UiButton::Tint(platform::Color color) { GetNode().SetColor(color); }

}  // namespace ui
