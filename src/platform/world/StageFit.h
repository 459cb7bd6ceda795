#pragma once

#include "platform/world/World.h"

namespace platform {

// Where the game's screen sits inside a window, in output pixels.
struct StageRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const StageRect&) const = default;
};

// The largest part of the window, centred, on which the canvas of this orientation shows whole.
// The canvas matches the window's width in portrait and its height in landscape, so a portrait
// window wider than 9:16 would lose the bottom of the table and a landscape one narrower than
// 16:9 its sides: such windows get bars on the two other sides instead.
StageRect FitStage(int windowWidth, int windowHeight, Orientation orientation);

}  // namespace platform
