#pragma once

#include <string>

#include "services/analytics/PlayerStat.h"

namespace storage {
class GameSettings;
}

namespace control {

// The analytics records of one game: the "View" of a new deal or a restart and the completion
// record that "Level Complete" and its follow-ups send.
class StageEvents {
 public:
  // Background, card face and card back indices joined by "_".
  static std::string Visuals(const storage::GameSettings& settings);
  // The daily mode name, else "numbered" for a numbered deal, else "winnable".
  static std::string GameMode(const storage::GameSettings& settings, bool isNumberedGame);

  static services::analytics::PlayerStat NewGameView(const storage::GameSettings& settings, bool isNumberedGame,
                                                     int dealNumber);
  static services::analytics::PlayerStat RestartView(const storage::GameSettings& settings, int dealNumber);
  // restarted: the deal was restarted before this win. wholeSecondsUp: the clock rounded up.
  static services::analytics::PlayerStat Completion(const storage::GameSettings& settings, bool restarted,
                                                    int wholeSecondsUp, int moves, int dealNumber);
  // The HUD's "Achievement" for a hint or an undo: counter "game_hint" or "game_undo", the
  // restarted mark, the deal number (the daily deck seed during a daily challenge) and the mode.
  static services::analytics::PlayerStat HudAchievement(const storage::GameSettings& settings,
                                                        const std::string& counter, int restartedMark,
                                                        int dealNumber, const std::string& gameMode);
  // "Registration Complete": the cross-promotion menu was opened.
  static services::analytics::PlayerStat CrossPromotionMenu();
};

}  // namespace control
