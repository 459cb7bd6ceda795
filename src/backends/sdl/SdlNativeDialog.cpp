#include "backends/sdl/SdlNativeDialog.h"

#include <SDL.h>

#include "platform/Log.h"

namespace backends {

void SdlNativeDialog::Show(const platform::DialogText& text, std::function<void()> onButton) {
  const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                        0, text.button.c_str()};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, parent_, text.title.c_str(), text.message.c_str(), 1,
                               &button, nullptr};
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    // No dialog could be shown: the player can't press it, so its action runs as if pressed.
    platform::Log::Error("Dialog", std::string("no message box (") + SDL_GetError() + "): " + text.title);
  }
  if (onButton) onButton();
}

void SdlNativeDialog::Ask(const platform::ChoiceText& text, std::function<void()> onConfirm) {
  constexpr int kConfirm = 1;
  constexpr int kCancel = 0;
  // Return goes ahead, Escape lets it be; closing the box answers as Escape does.
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kConfirm, text.confirm.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, text.cancel.c_str()},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, parent_, text.title.c_str(), text.message.c_str(), 2,
                               buttons, nullptr};
  int pressed = kCancel;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    // Nobody could answer, so nothing is done on the player's behalf.
    platform::Log::Error("Dialog", std::string("no message box (") + SDL_GetError() + "): " + text.title);
    return;
  }
  if (pressed == kConfirm && onConfirm) onConfirm();
}

}  // namespace backends
