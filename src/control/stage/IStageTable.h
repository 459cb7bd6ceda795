#pragma once

#include <vector>

#include "solver/Move.h"
#include "table/DataCardResume.h"
#include "table/Speed.h"

namespace control {

// What the game controller asks of the table beyond its command interface and the rules' read
// of the piles: the motion, the table as a whole, automatic completion and the saved move list
// of the game in progress. Cards are named by id.
class IStageTable {
 public:
  virtual ~IStageTable() = default;

  // ---- motion ----
  virtual void SetSpeed(table::Speed speed) = 0;
  // Lands every motion under way at once.
  virtual void FinishMotions() = 0;
  // Some card is gliding.
  virtual bool IsMoving() const = 0;
  // This card is gliding (false for an unknown id).
  virtual bool IsCardMoving(int id) const = 0;
  // The move sound: a card the table moves by itself slides silently. The flag is the table's
  // "taps sound" mark, which its own taps clear and the move sound reads and sets again.
  virtual bool MovesSilently(int id) const = 0;
  virtual bool& TapSound() = 0;

  // ---- the whole table ----
  // The cards of a deal lie on the table as the player plays it: false from taking one deal away
  // until the next deal has landed, its saved moves are replayed and its free cells are shown.
  virtual bool IsDealt() const = 0;
  // Dealt as above and nothing gliding: the table's own rest, on which the controller adds its
  // own conditions.
  virtual bool IsAtRest() const = 0;
  // Takes every card away before the table is set up again.
  virtual void RemoveCards() = 0;
  // Drops the blinks and lands the motions under way.
  virtual void ResetView() = 0;
  // After a refused tap: when the card's run is longer than the free space can move, blinks the
  // free cells with the prompt that says so.
  virtual void ShowCapacityWarning(int id) = 0;
  // The card has cards on it under a scene marker that keeps such runs from moving.
  virtual bool RunIsMarked(int id) const = 0;
  // Lights the run from this card up, or puts its light out.
  virtual void MarkRun(int id, bool on) = 0;
  // Outlines the card and puts a ghost of it on top of the place it came from, or takes both away.
  virtual void ShowMovedCard(int id, solver::Place from, bool on) = 0;

  // ---- automatic completion and the saved game ----
  // Starts the loop that taps every card home.
  virtual void ActiveAutoMoveCard() = 0;
  // Records a player move for resumption and saves the list.
  virtual void AddDataCard(int id, int bestPlaceId, int parentId) = 0;
  // The recorded moves of the game in progress, in the order they were made.
  virtual std::vector<table::DataCardResume> RecordedMoves() const = 0;
  // Forgets the recorded moves (with the flag, the daily game's too) and zeroes "Move" and "Time".
  virtual void ClearAllDataCard(bool resetDailyChallengeGame) = 0;
  // Replays the saved moves through the controller's Resume once the deal has finished.
  virtual void LoadResumeTable() = 0;
  // Opens a dealt table that resumes no saved game (a replay's) as a resume's end opens it: its
  // free cells shown, so the rules find and count them.
  virtual void OpenDealt() = 0;
  // Forgets the move list held in memory and leaves the stored one, which the next resume reads.
  virtual void ForgetRecordedMoves() = 0;
};

}  // namespace control
