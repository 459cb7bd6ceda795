#pragma once

namespace table {

// Replays one saved move without animation, recording it for undo; the game controller's Resume.
class IResumeReplay {
 public:
  virtual ~IResumeReplay() = default;
  virtual void Resume(int id, int best_place_id, int parent_id) = 0;
  // After the last saved move of a resume (none, too): what the moves don't rebuild is restored.
  virtual void ReplayEnded() = 0;
};

}  // namespace table
