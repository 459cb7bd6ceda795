#pragma once

#include "control/DealBests.h"
#include "control/GameRecord.h"
#include "control/stage/IStageWindows.h"

namespace control {

class StageManager;

// The end of a won game: the completion record and its events, the daily mark, the statistics,
// the win window, the celebration and the once-only hand-over to the result window.
class StageCompletion {
 public:
  explicit StageCompletion(StageManager& stage) : stage_(stage) {}

  void OnGameCompleted();
  // The win window's closing callback: the card dance when effects are on, else the hand-over.
  void OnCardDance();
  // Runs at most once per deal.
  void OnGameCompletedAction();
  // The end of a game the solver played out: not a win (the streak counts it lost, no daily
  // medal), then the result window.
  void OnSolutionCompleted();
  // The result window's buttons.
  void OnRunNewGame();
  void OnRunReplay();

 private:
  void MarkDailyChallenge();
  void ShowResult();
  // The bests of the game's deal as the history has them now, and the new ones this game set.
  static StageDealBests BestsOf(const GameRecord& game, const DealBests& bests, const NewBests& beaten);
  // Once, after the player's first won daily challenge: whether to remind them each day. The
  // answer is the settings' "Daily reminders" switch.
  void AskForRemindersOnce();

  StageManager& stage_;
  // The game being completed is a daily challenge won by the player.
  bool dailyWon_ = false;
  // What the result window shows of the deal's bests.
  StageDealBests bests_;
};

}  // namespace control
