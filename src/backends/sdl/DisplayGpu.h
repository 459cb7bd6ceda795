#pragma once

struct SDL_Window;

namespace backends {

// Whether the window's display offers GL drawn by a GPU. On X, only a server with direct
// rendering (DRI2, DRI3, or NVIDIA's own) gives one; Xvfb and remote displays don't, and GL there
// is rasterized on the CPU. Asked without loading GL, so a display without a GPU never maps the
// GL driver. Other window systems are taken to have one.
bool DisplayHasGpu(SDL_Window* window);

}  // namespace backends
