#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

#include "solver/BucketQueue.h"
#include "solver/Heuristic.h"
#include "solver/MoveGenerator.h"
#include "solver/SolveResult.h"
#include "solver/StateKey.h"
#include "solver/StateStore.h"

namespace solver {

// Whether a search with this many positions stored should stop now. The flag is read once every
// 4096 positions, so asking costs nothing in the inner loop.
inline bool StopAsked(const std::atomic<bool>* stop, std::size_t stored) {
  return stop != nullptr && (stored & 4095) == 0 && stop->load(std::memory_order_relaxed);
}

// Best-first search over canonical positions with safe foundation moves played after every
// move. Nothing reachable is ever cut, so running out of positions proves there is no win.
class Search {
 public:
  struct Result {
    Outcome outcome = Outcome::GaveUp;
    // The moves from start to a position that only needs foundation moves.
    std::vector<Step> steps;
    std::size_t states = 0;
  };

  Search();
  Result Run(const Position& start, int freeCells, std::size_t maxStates, const Heuristic& heuristic);
  // While stop reads true (set from another thread), a search gives up within a few thousand
  // positions. nullptr: never stopped.
  void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }

 private:
  std::vector<Step> PathTo(std::uint32_t index) const;

  KeyCodec codec_;
  StateStore store_;
  BucketQueue queue_;
  MoveList moves_;
  const std::atomic<bool>* stop_ = nullptr;
};

}  // namespace solver
