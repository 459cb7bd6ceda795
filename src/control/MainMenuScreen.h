#pragma once

namespace control {

class GameFlowDispatcher;
class IFlowWindows;
class IMenuView;

// The menu window's script. The menu hands straight over to play as soon as it is set up, so the
// game opens onto the table.
class MainMenuScreen {
 public:
  MainMenuScreen(IMenuView& view, GameFlowDispatcher& dispatcher, IFlowWindows& windows);

  // The window's set-up: hides "2x", remembers the free-cell count, starts play.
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
