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

// The system's own message dialog. The callback runs on the main thread once the player has
// pressed the button (or closed the dialog).
class INativeDialog {
 public:
  virtual ~INativeDialog() = default;
  virtual void Show(const DialogText& text, std::function<void()> onButton) = 0;
};

}  // namespace platform
