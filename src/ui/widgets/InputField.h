#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "control/ITextInput.h"
#include "platform/input/Keys.h"
#include "platform/world/Behaviour.h"

namespace platform {
class Text;
}

namespace ui {

// A one-line text field fed by the keyboard while it is shown: digits and letters are typed in,
// Backspace deletes, Enter ends the edit. Code may replace its text without a change report.
class InputField : public platform::Behaviour, public control::ITextInput {
 public:
  InputField(platform::Text* label, std::size_t maxLength, bool digitsOnly)
      : label_(label), maxLength_(maxLength), digitsOnly_(digitsOnly) {}

  void Awake() override;

  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text) override;
  // A key as the keyboard delivers it; ignored while the field is hidden.
  void OnKey(const platform::KeyEvent& event);

  // Runs after every typed change with the new text.
  std::function<void(const std::string&)> onValueChanged;
  // Runs on Enter with the current text.
  std::function<void(const std::string&)> onEndEdit;

 private:
  void Show();
  void Changed();

  platform::Text* label_;
  std::size_t maxLength_;
  bool digitsOnly_;
  std::string text_;
  bool listening_ = false;
};

}  // namespace ui
