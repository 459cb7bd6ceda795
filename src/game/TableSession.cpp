#include "game/TableSession.h"

#include "platform/Log.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace game {
namespace {

constexpr const char* kTag = "Game";

void Missing(const char* what) { platform::Log::Warning(kTag, std::string("the table has no ") + what + " yet"); }

}  // namespace

// The table's card input and its saved move list are joining the table view; until then these
// calls report what is missing.
void TableSession::ActiveAutoMoveCard() { Missing("automatic completion"); }
void TableSession::AddDataCard(int, int, int) {}
void TableSession::ClearAllDataCard(bool resetDailyChallengeGame) {
  if (resetDailyChallengeGame) storage::PlayerPrefAPI::SaveDailyChallengeGame("");
  storage::PlayerPrefAPI::SaveMove(0);
  storage::PlayerPrefAPI::SaveTimer(0);
  if (!storage::GameSettings::instance().isCalendarGame) storage::PlayerPrefAPI::SaveDataResume("");
  storage::PlayerPrefAPI::Set();
}
void TableSession::LoadResumeTable() {
  view_.prevClickCardBegin = false;
  view_.VisibleSlotFreeCell();
}
void TableSession::UpdateDailyChallenge() {}
void TableSession::RemoveDataCard() {}

}  // namespace game
