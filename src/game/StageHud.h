/*
 * Lets the controller drive the HUD through an interface it owns, so that its code needs no
 * knowledge of the concrete HUD. The HUD's type is only declared here; its full definition is
 * needed just where the calls are made.
 */
#pragma once

#include "control/stage/IStageHUD.h"

namespace ui {
class HUDController;
}

namespace game {

// The controller's view of the HUD, forwarded to the HUD of the scene.
class StageHud : public control::IStageHUD {
 public:
  explicit StageHud(ui::HUDController& hud) : hud_(hud) {}

  void VisibleButtonsAction(bool interactive) override;
  void VisibleButtonComplete(bool visible) override;
  void setTrigger(bool isFull, std::function<void()> action) override;
  void HideTriggers() override;
  void SetBarsVisibility(bool moves, bool time, bool score) override;
  void RefreshLayout() override;
  void SetMove(int moves) override;
  void SetTime(int seconds) override;
  void SetScore(int score) override;
  void ResetStatusBars() override;
  void VisibleLayout(bool visible) override;
  void ShowWinnability(control::Winnability mark, bool shown) override;
  void PulseUndo() override;
  void ShowDeal(const std::string& text) override;
  void ShowSolutionControls(bool visible) override;
  void ShowMessage(const std::string& text) override;

 private:
  // Not owned: the HUD has to outlive this object, and the reference can't be turned to another
  // HUD later.
  ui::HUDController& hud_;
};

}  // namespace game
