#pragma once

namespace storage {

enum class ButtonSoundType { None = 0, Click = 1, Hint = 2, Undo = 3 };

// The sound of one button, played when the pointer goes down on it.
class SoundButton {
 public:
  explicit SoundButton(ButtonSoundType type = ButtonSoundType::Click) : buttonSoundType(type) {}

  void OnPointerDown() const;

  ButtonSoundType buttonSoundType;
};

}  // namespace storage
