#pragma once

#include <optional>
#include <vector>

#include "platform/Device.h"

namespace platform {

class IPrefStore;

// Where the game's window was when it last closed, kept in the preference store so that the next
// start opens it there. The stored values are outside input: a start uses them only fitted to a
// display that exists now.
class WindowPlacement {
 public:
  static constexpr const char* kX = "WindowX";
  static constexpr const char* kY = "WindowY";
  static constexpr const char* kWidth = "WindowWidth";
  static constexpr const char* kHeight = "WindowHeight";
  // Smaller or larger than any window the game would make: not a placement, a damaged value.
  static constexpr int kMinSide = 200;
  static constexpr int kMaxSide = 16384;
  // How much of the window must lie on a display for it to be found there.
  static constexpr int kMinVisible = 100;

  // The stored rectangle, when all four values are there.
  static std::optional<ScreenRect> Load(const IPrefStore& store);
  static void Save(IPrefStore& store, ScreenRect window);

  // The stored rectangle on the display that shows the most of it (`displays`: their usable
  // areas), shrunk to that display and moved fully onto it. Nothing, so that the first-start rule
  // applies, when there is no stored rectangle, its size is absurd, or no display shows enough
  // of it (a display that was unplugged).
  static std::optional<ScreenRect> Fit(const std::optional<ScreenRect>& stored, const std::vector<ScreenRect>& displays);
};

}  // namespace platform
