#pragma once

#include "platform/NativeDialog.h"

struct SDL_Window;

namespace backends {

// SDL's message box over the game's window. It is modal: Show and Ask return once the player
// answered, and the callback runs then.
class SdlNativeDialog : public platform::INativeDialog {
 public:
  explicit SdlNativeDialog(SDL_Window* parent) : parent_(parent) {}
  void Show(const platform::DialogText& text, std::function<void()> onButton) override;
  void Ask(const platform::ChoiceText& text, std::function<void()> onConfirm) override;

 private:
  SDL_Window* parent_;
};

}  // namespace backends
