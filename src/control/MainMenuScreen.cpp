/*
 * Passes the menu's choices on: Play, Settings and the calendar go through the flow dispatcher,
 * the center straight to the windows. It keeps references to the view, the dispatcher and the
 * windows, which must outlive it.
 */
#include "control/MainMenuScreen.h"

#include "control/GameFlowDispatcher.h"
#include "control/IFlowWindows.h"
#include "control/IMenuView.h"

namespace control {

MainMenuScreen::MainMenuScreen(IMenuView& view, GameFlowDispatcher& dispatcher, IFlowWindows& windows)
    : view_(view), dispatcher_(dispatcher), windows_(windows) {}

void MainMenuScreen::Init(int slot) {
  Show2x(false);
  cardSlot = slot;
}

void MainMenuScreen::PlayGame() { dispatcher_.FromMenuToGame(); }
void MainMenuScreen::ShowSettings() { dispatcher_.FromMenuToSettings(); }
void MainMenuScreen::ShowCallendar() { dispatcher_.FromMenuToCalendar(); }
void MainMenuScreen::ShowCenter() { windows_.ShowCenter(); }
void MainMenuScreen::Show2x(bool show) { view_.Set2xActive(show); }

}  // namespace control
