#pragma once

#include "app/game/Options.h"

namespace platform {
class INativeDialog;
}

namespace app {

// The desktop game from start to clean quit: the window, the start-up steps, the game scene, the
// sound, the frame loop, and on the way out the saved game and the flushed store.
class Application {
 public:
  // The process's exit status: 0 after a clean quit, 1 without a display or when the data folder
  // can't be used. A start that fails says why on stderr, in the log and in a message box (a
  // start from the desktop's menu has no terminal): failureDialog, else SDL's.
  static int Run(const Options& options, platform::INativeDialog* failureDialog = nullptr);
  // The reminder mode: shows one stored notification without opening a window. 0 when it was
  // shown or is no longer due from here, 1 when it could not be shown.
  static int ShowStoredNotification(const Options& options);
};

}  // namespace app
