#pragma once

#include <functional>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"
#include "storage/SoundButton.h"

namespace ui {

// A tappable node: darkens while pressed, runs its action on a click, plays its button sound on
// the press. A button that is not interactable is drawn faded and ignores the pointer.
class UiButton : public platform::Component, public platform::IPointerHandler {
 public:
  explicit UiButton(std::function<void()> onClick = {}) : onClick(std::move(onClick)) {}

  void OnPointerDown(const platform::PointerEvent&) override;
  void OnPointerUp(const platform::PointerEvent&) override;
  void OnPointerClick(const platform::PointerEvent&) override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  std::function<void()> onClick;
  storage::SoundButton sound{storage::ButtonSoundType::Click};

 private:
  void Tint(platform::Color color);
  bool interactable_ = true;
};

}  // namespace ui
