#pragma once

#include <functional>

namespace ui {

// The activity notice the HUD and the window stack give on every press, so the frame-rate
// governor can run at full rate for a while. The shell installs the receiver; without one the
// notice goes nowhere.
class ActivityMark {
 public:
  static void Install(std::function<void()> receiver);
  static void Notify();
};

}  // namespace ui
