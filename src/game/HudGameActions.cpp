#include "game/HudGameActions.h"

#include "control/stage/StageManager.h"

namespace game {

int HudGameActions::GetDifficulty() const { return stage_.difficulty; }
void HudGameActions::SetDifficulty(int difficulty) { stage_.difficulty = difficulty; }
bool HudGameActions::HasHint() const { return stage_.HasHint(); }
void HudGameActions::NumberedNewGame() { stage_.NumberedNewGame(); }
void HudGameActions::OnAuto() { stage_.OnAuto(); }
void HudGameActions::PauseSolution() { stage_.PauseSolution(); }
void HudGameActions::ResumeSolution(table::Speed speed) { stage_.ResumeSolution(speed); }

}  // namespace game
