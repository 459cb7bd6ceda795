#pragma once

#include "app/game/Options.h"

namespace app {

// The desktop game from start to clean quit: the window, the start-up steps, the game scene, the
// sound, the frame loop, and on the way out the saved game and the flushed store.
class Application {
 public:
  // The process's exit status: 0 after a clean quit, 1 without a display or when the data folder
  // can't be used.
  static int Run(const Options& options);
  // The reminder mode: shows one stored notification without opening a window. 0 when it was
  // shown or is no longer due from here, 1 when it could not be shown.
  static int ShowStoredNotification(const Options& options);
};

}  // namespace app
