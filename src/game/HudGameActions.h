/*
 * Joins the HUD's interface to the stage manager, so that the HUD can ask for things without
 * knowing the controller's type. The forward declaration is enough for a reference and keeps the
 * controller's header out of the includers.
 */
#pragma once

#include "ui/hud/IHUDGameActions.h"

namespace control {
class StageManager;
}

namespace game {

// The HUD's game requests, answered by the controller.
class HudGameActions : public ui::IHUDGameActions {
 public:
  explicit HudGameActions(control::StageManager& stage) : stage_(stage) {}

  int GetDifficulty() const override;
  void SetDifficulty(int difficulty) override;
  bool HasHint() const override;
  void NumberedNewGame() override;
  void OnAuto() override;
  void PauseSolution() override;
  void ResumeSolution(table::Speed speed) override;
  void SolveFromHere() override;
  bool MovePlace(solver::Place from, solver::Place to) override;
  bool TapPlace(solver::Place place) override;
  bool MarkPlace(std::optional<solver::Place> place) override;

 private:
  // Not owned: the stage manager has to outlive this object.
  control::StageManager& stage_;
};

}  // namespace game
