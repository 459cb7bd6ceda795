#pragma once

#include "control/solve/LosingMove.h"
#include "control/solve/Winnability.h"
#include "control/stage/DealOnTable.h"
#include "table/ITableHUD.h"

namespace control {

// What the HUD's mode label says of the game on the table: a daily challenge, a deal of the
// pools of winnable deals, or any other deal (a medium deal, a number typed in).
enum class GameMode { Winning, Random, Daily, Pasted };

// The notices the controller puts over the table: the solver found no win in time, or proved
// there is none; the coach found no move that lost the game (none yet, or none since the deal
// was lost from the start), and why Back to winnable did not act (the table can still be won,
// its check has not answered, no earlier position was proved winnable); a position or game went
// to the clipboard (or could not yet: cards still moving, or the clipboard refused it); the
// clipboard held no text; a pasted text or a dropped file was refused, the message naming why.
enum class StageMessage {
  SolverGaveUp,
  SolverNoWin,
  NoLosingMove,
  LostFromTheStart,
  StillWinnable,
  CheckPending,
  NoEarlierWinnable,
  // A replayed game's next move is not one the table allows: its steps end there.
  ReplayRefused,
  PositionCopied,
  GameCopied,
  NotReadyToCopy,
  ClipboardRefused,
  NothingToPaste,
  TextRefused,
  FileRefused,
};

// The HUD as the game controller drives it: the table's display operations plus the three status
// numbers and the whole layout.
class IStageHUD : public table::ITableHUD {
 public:
  virtual void SetMove(int moves) = 0;
  virtual void SetTime(int seconds) = 0;
  virtual void SetScore(int score) = 0;
  virtual void ResetStatusBars() = 0;
  virtual void VisibleLayout(bool visible) = 0;
  // The mark of whether the table can still be won; hidden when shown is false.
  virtual void ShowWinnability(Winnability mark, bool shown) = 0;
  // Draws the eye to the undo button once.
  virtual void PulseUndo() = 0;
  // The deal on the table (a numbered deal, or the day of a daily challenge) and its mode.
  virtual void ShowDeal(const DealOnTable& deal) = 0;
  virtual void ShowGameMode(GameMode mode) = 0;
  // The play, pause, 2x, 3x and exit buttons of solution playback.
  virtual void ShowSolutionControls(bool visible) = 0;
  // The same with step back and step forward, for a replay.
  virtual void ShowReplayControls(bool visible) = 0;
  // A short notice over the table.
  virtual void ShowMessage(StageMessage message) = 0;
  // The notice naming the move that lost the game.
  virtual void ShowLosingMove(const LosingMove& move) = 0;
  // The same with the words of why (a reader's first fault), for the refusals.
  virtual void ShowMessage(StageMessage message, const std::string& why) = 0;
  // A window or a menu is open over the table.
  virtual bool CoversTable() const = 0;
};

}  // namespace control
