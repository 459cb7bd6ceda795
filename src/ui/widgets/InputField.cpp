/*
 * Turns key events into edits of one string. Awake subscribes to the world's keys, OnKey edits the
 * text, and Changed redraws the label before reporting, so a listener that calls SetText has the
 * last word on what is shown.
 */
#include "ui/widgets/InputField.h"

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"

namespace ui {
namespace {

// The character a key types, or 0.
char Typed(platform::Key key, bool digitsOnly) {
  using platform::Key;
  // Relies on consecutive key codes: Num7 is 7 past Num0 and gives '7'.
  if (key >= Key::Num0 && key <= Key::Num9) {
    return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Num0)));
  }
  if (!digitsOnly && key >= Key::A && key <= Key::Z) {
    return static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(Key::A)));
  }
  if (!digitsOnly && key == Key::Space) return ' ';
  return 0;
}

}  // namespace

void InputField::Awake() {
  // Prevents a second subscription; without a world the flag stays false, so a later call can
  // still subscribe.
  if (listening_ || !GetWorld()) return;
  listening_ = true;
  GetWorld()->Events().AddKeyListener(*this, [this](const platform::KeyEvent& e) { OnKey(e); });
  Show();
}

void InputField::SetText(const std::string& text) {
  text_ = text;
  Show();
}

void InputField::OnKey(const platform::KeyEvent& event) {
  if (!GetNode().ActiveInHierarchy() || event.ctrl || event.alt) return;
  if (event.key == platform::Key::Backspace) {
    if (text_.empty()) return;
    text_.pop_back();
    Changed();
    return;
  }
  if (event.key == platform::Key::Enter) {
    if (onEndEdit) onEndEdit(text_);
    return;
  }
  const char c = Typed(event.key, digitsOnly_);
  // The limit holds for typed keys; SetText does not apply it.
  if (c == 0 || text_.size() >= maxLength_) return;
  text_.push_back(c);
  Changed();
}

void InputField::Changed() {
  Show();
  if (onValueChanged) onValueChanged(text_);
}

void InputField::Show() {
  if (label_) label_->SetString(text_);
}

}  // namespace ui
