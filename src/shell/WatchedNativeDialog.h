#pragma once

#include "platform/NativeDialog.h"

namespace shell {

class HangWatchdog;

// The system's dialog as the game shows it: a modal one holds the main thread until the player
// answers, which is no hang, so the watchdog is held for as long as the dialog is open. The
// answer's callback runs with the watchdog watching again.
class WatchedNativeDialog : public platform::INativeDialog {
 public:
  WatchedNativeDialog(platform::INativeDialog& dialog, HangWatchdog& watchdog) : dialog_(dialog), watchdog_(watchdog) {}

  void Show(const platform::DialogText& text, std::function<void()> onButton) override;
  void Ask(const platform::ChoiceText& text, std::function<void()> onConfirm) override;

 private:
  platform::INativeDialog& dialog_;
  HangWatchdog& watchdog_;
};

}  // namespace shell
