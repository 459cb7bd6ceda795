#pragma once

#include <functional>

namespace table {

// The HUD display operations the table drives: the action buttons and the auto-complete button
// during a deal, the input catchers over the table, the status bars, and the HUD's layout.
class ITableHUD {
 public:
  virtual ~ITableHUD() = default;
  virtual void VisibleButtonsAction(bool interactive) = 0;
  virtual void VisibleButtonComplete(bool visible) = 0;
  // Shows the full-screen catcher (isFull) or the small one; a tap on it runs the action.
  virtual void setTrigger(bool isFull, std::function<void()> action) = 0;
  // Hides both catchers.
  virtual void HideTriggers() = 0;
  virtual void SetBarsVisibility(bool moves, bool time, bool score) = 0;
  // Re-applies the HUD's orientation layout.
  virtual void RefreshLayout() = 0;
  // Slides the bottom panel away or back; a HUD without one has nothing to do.
  virtual void ToggleBottomPanel() {}
};

}  // namespace table
