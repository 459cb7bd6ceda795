#pragma once

#include <optional>

#include "solver/Move.h"
#include "table/Speed.h"

namespace control {

// What the HUD asks of the game controller beyond its HUD actions: the difficulty of random
// deals, whether a hint exists, the numbered deal, auto-complete and the hint playback controls.
class IHUDGameActions {
 public:
  virtual ~IHUDGameActions() = default;
  virtual int GetDifficulty() const = 0;
  virtual void SetDifficulty(int difficulty) = 0;
  virtual bool HasHint() const = 0;
  // Deals the deal number typed into the numbered-deal window (customSeed).
  virtual void NumberedNewGame() = 0;
  virtual void OnAuto() = 0;
  virtual void PauseSolution() = 0;
  // Resumes hint playback at one of the solution speeds.
  virtual void ResumeSolution(table::Speed speed) = 0;
  // Plays the solver's line from the table as it stands.
  virtual void SolveFromHere() = 0;
  // Keyboard play: a move between two places, a tap on the top card of one, and the mark of the
  // selected place (nothing clears it); false when the place has no card or the move is refused.
  virtual bool MovePlace(solver::Place from, solver::Place to) = 0;
  virtual bool TapPlace(solver::Place place) = 0;
  virtual bool MarkPlace(std::optional<solver::Place> place) = 0;
  // Shows on the table, for a while, the move that lost the game (the mark's click, the L key);
  // says so when there is none.
  virtual void ShowLosingMove() = 0;
  // Undoes back to the last position the check proved winnable (Ctrl+L); says so when there is none.
  virtual void BackToWinnable() = 0;
  // A replay's step back (-1) or forward (+1): the playback controls' steps, and the arrow keys.
  virtual void StepReplay(int direction) = 0;
  // The play menu's Copy position, Copy game (with its share code) and Paste, through the
  // desktop's clipboard; each says on the table what it did.
  virtual void CopyPosition() = 0;
  virtual void CopyGame() = 0;
  virtual void Paste() = 0;
};

}  // namespace control
