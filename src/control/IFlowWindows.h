#pragma once

namespace control {

// The windows the game flow opens and closes, through the window stack.
class IFlowWindows {
 public:
  virtual ~IFlowWindows() = default;
  virtual void ShowMenu() = 0;
  virtual void ShowCalendar() = 0;
  virtual void ShowSettings() = 0;
  virtual void ShowOtherGames() = 0;
  virtual void ShowCenter() = 0;
  virtual void CloseTopWindow() = 0;
};

}  // namespace control
