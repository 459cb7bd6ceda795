#pragma once

#include "control/solve/Winnability.h"
#include "solver/Move.h"
#include "solver/Position.h"

namespace control {

// Who made a move on the table.
enum class MoveMaker {
  Player,        // a drag, a tap, the keys, a redo
  Hint,          // shown by a hint, not played
  AutoComplete,  // the table playing itself out, or a safe card going home
  Playback,      // the solver's solution playing
};

// What the controller tells the player's spoken feedback: the places the keys name, the moves
// made and the verdict of the check. Whether and how it is said is the listener's business.
class IStageNarration {
 public:
  virtual ~IStageNarration() = default;
  // A place named by the keys, as the table holds it now; movable is the run that would move
  // from it (none for an empty place).
  virtual void PlaceNamed(solver::Place place, const solver::Position& table, int movable) = 0;
  // card: the moved card, the lowest of a run.
  virtual void MoveMade(const solver::Move& move, int card, MoveMaker maker) = 0;
  // A move the keys asked for that the rules refuse.
  virtual void MoveRefused() = 0;
  // The mark of the check as the HUD shows it now (Checking while the check runs).
  virtual void VerdictShown(Winnability verdict) = 0;
};

}  // namespace control
