#pragma once

#include <functional>
#include <vector>

#include "platform/LiveInstance.h"
#include "platform/world/Behaviour.h"

namespace ui {

// The back key (Escape), on its release: the window in front answers it while any window is
// shown (its back action, else it closes), and otherwise the game quits. Each window opened with a registration holds one while it is open
// (windows holds them), so the count always matches what is on screen.
class BackScreen : public platform::Behaviour, public platform::LiveInstance<BackScreen> {
 public:
  BackScreen();
  ~BackScreen() override;

  // The live one, or nullptr.
  static BackScreen* instance();

  void Awake() override;

  void AddWindow();
  // Removes one registration if there is any.
  void RemoveWindow();
  int Count() const { return static_cast<int>(windows.size()); }

  // The back key itself.
  void OnBack();

  // Asked first on every back key; returning true means it handled the key (the HUD closes its
  // own menus this way).
  std::function<bool()> interceptor;

  // Leaves the game; the host installs it. Without one the request is only logged.
  std::function<void()> onQuit;

  std::vector<int> windows;

 private:
  bool listening_ = false;
};

}  // namespace ui
