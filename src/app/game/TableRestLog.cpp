/*
 * Logs each deal once, after the table has stayed still for kRestSeconds without a break.
 */
#include "app/game/TableRestLog.h"

#include <string>

#include "control/stage/StageManager.h"
#include "platform/Log.h"
#include "storage/PlayerPrefAPI.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"

namespace app {

bool TableRestLog::AtRest() const {
  return hud_.TableHasFocus() && view_.IsAtRest();
}

void TableRestLog::Update() {
  // Every deal has an engine of its own.
  const void* deal = stage_.GetSolitaire();
  if (deal != lastDeal_) {
    lastDeal_ = deal;
    // Without an engine there is nothing to report, so the state counts as reported until a deal
    // arrives.
    reported_ = deal == nullptr;
    restFor_ = 0.0;
  }
  if (reported_) return;
  // One frame of movement restarts the count: after 0.2 s of rest and a moving frame, a full 0.3 s
  // is needed again.
  restFor_ = AtRest() ? restFor_ + GetTime().unscaledDeltaTime : 0.0;
  if (restFor_ < kRestSeconds) return;
  reported_ = true;
  platform::Log::Info("App", "table at rest: deal " + std::to_string(storage::PlayerPrefAPI::GetGameSeed()) + ", " +
                                 std::to_string(storage::PlayerPrefAPI::LoadMove()) + " moves");
}

}  // namespace app
