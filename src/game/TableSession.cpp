#include "game/TableSession.h"

#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableSaveData.h"

namespace game {

void TableSession::ActiveAutoMoveCard() { view_.ActiveAutoMoveCard(); }
void TableSession::AddDataCard(int id, int bestPlaceId, int parentId) { save_.AddDataCard(id, bestPlaceId, parentId); }
void TableSession::ClearAllDataCard(bool resetDailyChallengeGame) { save_.ClearAllDataCard(resetDailyChallengeGame); }
void TableSession::LoadResumeTable() { save_.LoadResumeTable(); }
void TableSession::RemoveDataCard() { save_.RemoveDataCard(); }

}  // namespace game
