#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control/solve/LosingMove.h"
#include "control/stage/DealOnTable.h"

namespace control {

// What a button of the controller's windows says; the window words it in the player's language.
enum class StageCaption { NewGame, ReplayDeal, Restart, RemindMe, NoThanks, PlayIt, TakeItBack };

// The controller's questions, each a title and its text: retry the game whose solution was left,
// be reminded of the daily challenges.
enum class StageQuestion { RetryGame, DailyReminders };

// One button of a generated window: caption, picture index (0, 1 or 2) and its action. A click
// never closes the window by itself. The back key presses the button marked back; with none
// marked it closes the window.
struct StageButton {
  StageCaption caption = StageCaption::NewGame;
  int color = 0;
  std::function<void()> callback;
  bool back = false;
};

// One result line: this game's value against the slot's best one, both in white. Times are in
// whole seconds and shown as minutes and seconds.
struct StageResultLine {
  enum class Kind { Number, Time };
  Kind kind = Kind::Number;
  int value = 0;
  int best = 0;
  // This game's value is a new record.
  bool record = false;
};

// The player's record on the deal of a finished game, beside its figures: the best moves and time
// of the deal's wins (this game's included), the solver's move count for the deal, and whether
// this game beat the deal's best moves or time.
struct StageDealBests {
  std::optional<int> fewestMoves;
  std::optional<int> bestSeconds;
  std::optional<int> shortestKnown;
  bool newBest = false;
};

// The windows the game controller opens over the table, through the window stack.
class IStageWindows {
 public:
  virtual ~IStageWindows() = default;
  // The win window; callback runs when it closes.
  virtual void ShowWin(std::function<void()> callback) = 0;
  // The result window, titled with the deal it was, the player's bests on it under the figures.
  virtual void ShowResult(const DealOnTable& deal, const std::vector<StageResultLine>& lines, const StageDealBests& bests,
                          bool isAwarded, const std::vector<StageButton>& buttons) = 0;
  virtual void ShowDialog(StageQuestion question, const std::vector<StageButton>& buttons) = 0;
  // The warning before a losing move: "This move loses the game", naming the move.
  virtual void AskAboutLosingMove(const LosingMove& move, const std::vector<StageButton>& buttons) = 0;
  virtual void ShowManual() = 0;
  virtual void ShowStats() = 0;
  virtual void CloseTopWindow() = 0;
};

}  // namespace control
