/*
 * Builds the analytics records for game starts, restarts, completions, HUD achievements and the
 * cross-promotion menu. Each builder fills a fresh PlayerStat and returns it unsent, so the caller
 * picks the event name and may send one record several times. The fields are used in a fixed way
 * that their names don't show: ad_error carries the deal number, boss_info the card slot and
 * type_2 the visuals.
 */
#include "control/stage/StageEvents.h"

#include "control/stage/StageManager.h"
#include "storage/GameSettings.h"

namespace control {

using services::analytics::PlayerStat;

std::string StageEvents::Visuals(const storage::GameSettings& settings) {
  // Background 3, face 1 and back 2 give "3_1_2"; the order matters to whoever splits the text
  // again.
  return std::to_string(settings.visualPlayBackgroundSet) + "_" + std::to_string(settings.visualCardFace) + "_" +
         std::to_string(settings.visualCardBacksSet);
}

std::string StageEvents::GameMode(const storage::GameSettings& settings, bool isNumberedGame) {
  // The calendar flag is tested first, so a daily game is reported as such even if the numbered
  // flag is also set.
  if (settings.isCalendarGame) return StageManager::GetDailyChallengeGameMode(settings);
  return isNumberedGame ? "numbered" : "winnable";
}

PlayerStat StageEvents::NewGameView(const storage::GameSettings& settings, bool isNumberedGame, int dealNumber) {
  PlayerStat stat;
  stat.counter = "game";
  stat.type = "new";
  stat.game_mode = GameMode(settings, isNumberedGame);
  stat.type_2 = Visuals(settings);
  stat.currentBalance = 1;
  stat.boss_info = std::to_string(settings.cardSlot);
  stat.ad_error = std::to_string(dealNumber);
  return stat;
}

PlayerStat StageEvents::RestartView(const storage::GameSettings& settings, int dealNumber) {
  PlayerStat stat;
  stat.counter = "game";
  stat.type = "restart";
  stat.game_mode = GameMode(settings, false);
  stat.ad_error = std::to_string(dealNumber);
  stat.currentBalance = 1;
  // A restart is marked by 1 here, in line with Completion, which sends 1 for a restarted game and
  // 0 for a new one.
  stat.grantBalance = 1;
  stat.boss_info = std::to_string(settings.cardSlot);
  return stat;
}

PlayerStat StageEvents::Completion(const storage::GameSettings& settings, bool restarted, int wholeSecondsUp,
                                   int moves, int dealNumber) {
  PlayerStat stat;
  stat.counter = "game_completion";
  stat.game_mode = GameMode(settings, settings.isNumberedGame);
  stat.type = restarted ? "restart" : "new";
  stat.grantBalance = restarted ? 1 : 0;
  // The field holds text, so the seconds, already rounded by the caller, are sent as digits.
  stat.end_state = std::to_string(wholeSecondsUp);
  stat.currentBalance = 1;
  stat.type_2 = Visuals(settings);
  stat.ad_error = std::to_string(dealNumber);
  stat.boss_info = std::to_string(settings.cardSlot);
  stat.moves = moves;
  return stat;
}

PlayerStat StageEvents::HudAchievement(const storage::GameSettings& settings, const std::string& counter,
                                       int restartedMark, int dealNumber, const std::string& gameMode) {
  PlayerStat stat;
  stat.counter = counter;
  // Only a mark of exactly 1 reads as a restart, while grantBalance below passes the mark on
  // unchanged.
  stat.type = restartedMark == 1 ? "restart" : "new";
  stat.type_2 = Visuals(settings);
  stat.boss_info = std::to_string(settings.cardSlot);
  // Taken as the caller gives it, not worked out from the settings as in the game records above.
  stat.game_mode = gameMode;
  stat.currentBalance = 1;
  stat.grantBalance = restartedMark;
  stat.ad_error = std::to_string(dealNumber);
  return stat;
}

PlayerStat StageEvents::CrossPromotionMenu() {
  PlayerStat stat;
  stat.counter = "menu";
  stat.type = "xpromo";
  return stat;
}

}  // namespace control
