#include <chrono>
#include <cstdio>
#include <string>

#include "control/GameHistory.h"
#include "control/ManagerLogic.h"
#include "control/replay/ReplayState.h"
#include "control/stage/StageManager.h"
#include "platform/PrefStore.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "control/stage/IStageTable.h"
#include "table/DataCardResume.h"

namespace control {

GameRecord StageManager::RecordOfGameInPlay() const {
  GameRecord record;
  record.freeCells = settings_.cardSlot;
  // The solution played from here is not the player's: the moves kept are those it started from.
  record.moveList = movesBeforeSolution_ ? *movesBeforeSolution_ : table::DataCardResume::ToText(links_.table->RecordedMoves());
  if (dailySeedInPlay_) {
    record.deal = *dailySeedInPlay_;
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", settings_.calendarGameYear % 10000, settings_.calendarGameMonth % 100,
                  settings_.calendarGameDay % 100);
    record.daily = day;
  } else {
    record.deal = dealInPlay_.value_or(storage::PlayerPrefAPI::GetGameSeed());
  }
  return record;
}

std::optional<GameRecord> StageManager::KeepInHistory(GameRecord record, GameRecord::Result result,
                                                      const std::string& ending) {
  // The table shows a replay: the game in progress is not ending. A pasted game is none of the
  // deals the history keeps.
  if (!managerLogic || !managerLogic->countedAsPlayed || keptInHistory_ || replay_ || pastedInPlay_) return std::nullopt;
  keptInHistory_ = true;
  record.result = result;
  record.ending = ending;
  record.playedAt = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  record.seconds = managerLogic->ElapsedWholeSeconds();
  record.moves = managerLogic->moves;
  record.score = managerLogic->score;
  record.hints = hintsUsed_;
  record.solverPlayed = solutionPlaying_ || result == GameRecord::Result::Solved;
  record.losingMove = losingMove_;
  GameHistory(storage::PlayerPrefAPI::Store()).Append(record);
  return record;
}

}  // namespace control
