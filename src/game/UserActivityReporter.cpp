/*
 * Passes activity notices to the frame rate controller and adds one of its own, with no bonus
 * time, while cards move.
 */
#include "game/UserActivityReporter.h"

#include "shell/FrameRateController.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace game {

void UserActivityReporter::TrackedAction(float bonusSeconds) { shell::FrameRateController::TrackedAction(bonusSeconds); }

void UserActivityReporter::Update() {
  // Without a movement manager the frame reports nothing.
  if (view_.movementManager && view_.movementManager->isMoving()) TrackedAction(0.0f);
}

}  // namespace game
