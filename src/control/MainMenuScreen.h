#pragma once

namespace control {

class GameFlowDispatcher;
class IFlowWindows;
class IMenuView;

// The menu window's script: Play, Settings and the calendar. The menu stays until the player picks
// one (the game opens straight onto the table without it).
class MainMenuScreen {
 public:
  MainMenuScreen(IMenuView& view, GameFlowDispatcher& dispatcher, IFlowWindows& windows);

  // The window's set-up: hides "2x" and remembers the free-cell count.
  void Init(int cardSlot);

  void PlayGame();
  void ShowSettings();
  void ShowCallendar();
  void ShowCenter();
  bool IsCalendarApproveGame() const { return true; }
  bool IsShow2x() const { return false; }
  void Show2x(bool show);

  int cardSlot = 0;

 private:
  IMenuView& view_;
  GameFlowDispatcher& dispatcher_;
  IFlowWindows& windows_;
};

}  // namespace control
