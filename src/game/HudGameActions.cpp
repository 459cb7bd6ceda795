/*
 * Each HUD request goes straight to the stage manager this object was built with, and the answers
 * come back unchanged. Nothing is kept here, so a getter reports the stage as it stands at the
 * moment of the call.
 */
#include "game/HudGameActions.h"

#include "control/stage/StageManager.h"

namespace game {

int HudGameActions::GetDifficulty() const { return stage_.difficulty; }
// Writes the stage's own field and nothing more; the call by itself starts no new deal.
void HudGameActions::SetDifficulty(int difficulty) { stage_.difficulty = difficulty; }
bool HudGameActions::HasHint() const { return stage_.HasHint(); }
void HudGameActions::NumberedNewGame() { stage_.NumberedNewGame(); }
void HudGameActions::OnAuto() { stage_.OnAuto(); }
void HudGameActions::PauseSolution() { stage_.PauseSolution(); }
void HudGameActions::ResumeSolution(table::Speed speed) { stage_.ResumeSolution(speed); }
void HudGameActions::SolveFromHere() { stage_.SolveFromHere(); }
// Moves and taps given as places take the controller's keyboard path, and the result is its
// answer.
bool HudGameActions::MovePlace(solver::Place from, solver::Place to) { return stage_.KeyboardMove(from, to); }
bool HudGameActions::TapPlace(solver::Place place) { return stage_.KeyboardTap(place); }
bool HudGameActions::MarkPlace(std::optional<solver::Place> place) { return stage_.MarkPlace(place); }

}  // namespace game
