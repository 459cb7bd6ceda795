// The deal in play for StageManager: its name on the table and in the result window, and
// playing it again.
#include "control/replay/ReplayState.h"
#include "control/stage/StageManager.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"

namespace control {

DealOnTable StageManager::TableDeal() const {
  DealOnTable deal;
  if (pastedInPlay_) {
    deal.kind = DealOnTable::Kind::Pasted;
    return deal;
  }
  if (!dealInPlay_) return deal;
  // The deal dealt, not the flags: a win clears them before its result window names the deal.
  if (dailySeedInPlay_) {
    deal.kind = DealOnTable::Kind::Daily;
    deal.year = settings_.calendarGameYear;
    deal.month = settings_.calendarGameMonth;
    deal.day = settings_.calendarGameDay;
    return deal;
  }
  deal.kind = DealOnTable::Kind::Numbered;
  deal.number = *dealInPlay_;
  return deal;
}

void StageManager::ReplayDeal() {
  if (!dealInPlay_ || replay_) return;
  // The deal is a game in progress again, so leaving it keeps it.
  storage::PlayerPrefAPI::SaveGameSeed(*dealInPlay_);
  GeneralRestartGame();
}

}  // namespace control
