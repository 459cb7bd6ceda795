// The deal in play for StageManager: its name on the table and in the result window, and
// playing it again.
#include <string>

#include "control/stage/StageManager.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"

namespace control {

std::string StageManager::DealText() const {
  if (!dealInPlay_) return "";
  // The deal dealt, not the flags: a win clears them before its result window names the deal.
  if (dailySeedInPlay_) {
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return "Daily " + std::to_string(settings_.calendarGameYear) + "-" + two(settings_.calendarGameMonth) + "-" +
           two(settings_.calendarGameDay);
  }
  return "Deal " + std::to_string(*dealInPlay_);
}

void StageManager::ReplayDeal() {
  if (!dealInPlay_) return;
  // The deal is a game in progress again, so leaving it keeps it.
  storage::PlayerPrefAPI::SaveGameSeed(*dealInPlay_);
  GeneralRestartGame();
}

}  // namespace control
