#pragma once

#include <cstddef>
#include <optional>

namespace table {

// Replays one saved move without animation, recording it for undo; the game controller's Resume.
class IResumeReplay {
 public:
  virtual ~IResumeReplay() = default;
  virtual void Resume(int id, int best_place_id, int parent_id) = 0;
  // After the last saved move of a resume (none, too): what the moves don't rebuild is restored.
  // endedEarlyAfter: the saved list was cut short after that many moves (a record that can't be
  // read or replayed), so the saved counters, which count moves the table lacks, give way.
  virtual void ReplayEnded(std::optional<std::size_t> endedEarlyAfter) = 0;
};

}  // namespace table
