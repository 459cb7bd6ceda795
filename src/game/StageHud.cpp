/*
 * Passes the controller's display calls one for one to the HUD of the scene. Nothing is stored,
 * checked or delayed on the way, so the order in which things appear is the order of the
 * controller's calls.
 */
#include "game/StageHud.h"

#include "ui/hud/HUDController.h"

namespace game {

void StageHud::VisibleButtonsAction(bool interactive) { hud_.VisibleButtonsAction(interactive); }
void StageHud::VisibleButtonComplete(bool visible) { hud_.VisibleButtonComplete(visible); }
// The callback arrives by value, so it can be moved on instead of copied again.
void StageHud::setTrigger(bool isFull, std::function<void()> action) { hud_.setTrigger(isFull, std::move(action)); }
void StageHud::HideTriggers() { hud_.HideTriggers(); }
// Three flags of one type: the compiler wouldn't notice a swap, so the order moves, time, score
// has to match on both sides.
void StageHud::SetBarsVisibility(bool moves, bool time, bool score) { hud_.SetBarsVisibility(moves, time, score); }
void StageHud::RefreshLayout() { hud_.RefreshLayout(); }
void StageHud::SetMove(int moves) { hud_.SetMove(moves); }
void StageHud::SetTime(int seconds) { hud_.SetTime(seconds); }
void StageHud::SetScore(int score) { hud_.SetScore(score); }
void StageHud::ResetStatusBars() { hud_.ResetStatusBars(); }
void StageHud::VisibleLayout(bool visible) { hud_.VisibleLayout(visible); }
void StageHud::ShowWinnability(control::Winnability mark, bool shown) { hud_.ShowWinnability(mark, shown); }
void StageHud::PulseUndo() { hud_.PulseUndo(); }
void StageHud::ShowDeal(const std::string& text) { hud_.ShowDeal(text); }
void StageHud::ShowSolutionControls(bool visible) { hud_.ShowSolutionControls(visible); }
void StageHud::ShowMessage(const std::string& text) { hud_.ShowMessage(text); }

}  // namespace game
