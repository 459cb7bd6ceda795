#include "shell/WatchedNativeDialog.h"

#include <memory>
#include <utility>

#include "shell/HangWatchdog.h"

namespace shell {
namespace {

// One hold of the watchdog, let go once: when the answer comes or when the dialog returns,
// whichever is first (a dialog that doesn't block returns at once).
class Hold {
 public:
  explicit Hold(HangWatchdog& watchdog) : watchdog_(watchdog) { watchdog_.Hold(); }
  ~Hold() { Release(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  void Release() {
    if (held_) watchdog_.Release();
    held_ = false;
  }

 private:
  HangWatchdog& watchdog_;
  bool held_ = true;
};

// The callback, run after the hold is let go.
std::function<void()> AfterRelease(const std::shared_ptr<Hold>& hold, std::function<void()> callback) {
  return [weak = std::weak_ptr<Hold>(hold), callback = std::move(callback)] {
    if (const auto held = weak.lock()) held->Release();
    if (callback) callback();
  };
}

}  // namespace

void WatchedNativeDialog::Show(const platform::DialogText& text, std::function<void()> onButton) {
  const auto hold = std::make_shared<Hold>(watchdog_);
  dialog_.Show(text, AfterRelease(hold, std::move(onButton)));
}

void WatchedNativeDialog::Ask(const platform::ChoiceText& text, std::function<void()> onConfirm) {
  const auto hold = std::make_shared<Hold>(watchdog_);
  dialog_.Ask(text, AfterRelease(hold, std::move(onConfirm)));
}

}  // namespace shell
