#include "backends/sdl/SdlClipboard.h"

#include <SDL.h>

#include "platform/Log.h"

namespace backends {

std::optional<std::string> SdlClipboard::Text() const {
  if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return std::nullopt;
  std::string out(text);
  SDL_free(text);
  // SDL gives the empty string when it can't read the clipboard.
  if (out.empty()) return std::nullopt;
  return out;
}

bool SdlClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  platform::Log::Warning("Clipboard", std::string("the clipboard refused the text: ") + SDL_GetError());
  return false;
}

}  // namespace backends
