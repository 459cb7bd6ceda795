/*
 * Tells whether a window's display has a GPU from the environment and the X server's extension
 * list.
 */
#include "backends/sdl/DisplayGpu.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace backends {

bool DisplayHasGpu(SDL_Window* window) {
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (forced && *forced && std::string_view(forced) != "0") return false;
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo checks this version, so it must be filled in before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  if (!display) return true;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (XQueryExtension(display, extension, &opcode, &event, &error)) return true;
  }
  return false;
}

}  // namespace backends
