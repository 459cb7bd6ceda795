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
// The canvas matches the window's width in portrait, so a portrait window wider than 9:16 would
// lose the bottom of the table: it gets bars at the sides instead. A landscape canvas grows taller
// in windows narrower than 16:9 down to 4:3 (the landscape layouts use the height up to there);
// a window taller than that, as a forced landscape in a portrait window, gets bars above and below.
constexpr double kNarrowestLandscapeAspect = 4.0 / 3.0;

StageRect FitStage(int windowWidth, int windowHeight, Orientation orientation);

}  // namespace platform
