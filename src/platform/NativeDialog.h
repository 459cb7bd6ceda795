#pragma once

#include <functional>
#include <string>

namespace platform {

// The text of a one-button message: a title, the message and the button's label.
struct DialogText {
  std::string title;
  std::string message;
  std::string button;
};

// The text of a two-button question: the first button goes ahead, the second lets it be.
struct ChoiceText {
  std::string title;
  std::string message;
  std::string confirm;
  std::string cancel;
};

// The system's own message dialog. Callbacks run on the main thread once the player has answered.
class INativeDialog {
 public:
  virtual ~INativeDialog() = default;
  // The callback runs once the player has pressed the button (or closed the dialog).
  virtual void Show(const DialogText& text, std::function<void()> onButton) = 0;
  // onConfirm runs only when the first button is pressed; the second, or closing the dialog,
  // does nothing.
  virtual void Ask(const ChoiceText& text, std::function<void()> onConfirm) = 0;
};

}  // namespace platform
