#pragma once

#include "platform/NativeDialog.h"

namespace ui {

class PopUpManager;

// The game's own dialog window answering for the system's one, where there is none (the
// headless world): the same texts and buttons, the same callbacks.
class PopUpNativeDialog : public platform::INativeDialog {
 public:
  explicit PopUpNativeDialog(PopUpManager& manager) : manager_(manager) {}
  void Show(const platform::DialogText& text, std::function<void()> onButton) override;
  void Ask(const platform::ChoiceText& text, std::function<void()> onConfirm) override;

 private:
  PopUpManager& manager_;
};

}  // namespace ui
