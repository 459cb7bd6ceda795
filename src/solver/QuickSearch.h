#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/BucketQueue.h"
#include "solver/Heuristic.h"
#include "solver/MoveGenerator.h"
#include "solver/QuickNode.h"
#include "solver/Search.h"

namespace solver {

// The same best-first search as Search, made cheap: seen positions are told apart by a 64-bit
// hash of their canonical form (QuickNode keeps it up to date move by move), and a child is
// built in place where it is kept, and dropped again when it was seen before. Two positions
// with one hash would hide one of them, and it may leave out unlikely moves, so this search
// never proves a deal has no solution: running dry is only a hint.
class QuickSearch {
 public:
  struct Result {
    Search::Result found;
    // Every position the hashes reached was tried: worth going straight to the exact search.
    bool exhausted = false;
  };

  explicit QuickSearch(MoveSet moves = MoveSet::Likely);
  // With patience, the search also gives up once that many positions were stored since the best
  // score yet last fell: a search that stalls seldom recovers, and other weights are cheaper.
  Result Run(const Position& start, int freeCells, std::size_t maxStates, const Heuristic& heuristic,
             std::size_t patience = kNoPatience);
  static constexpr std::size_t kNoPatience = 0;
  // As Search::SetStop.
  void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }

 private:
  // Every position stored, kept whole: building a child again when it is taken from the queue
  // would cost more than copying it.
  struct Stored {
    QuickNode node;
    std::uint32_t parent;  // index into nodes_
    Step step;
    std::uint16_t depth;  // moves from the start
  };

  // False when hash was seen before; otherwise remembers it.
  bool See(std::uint64_t hash);
  void ClearSeen();
  std::vector<Step> PathTo(std::uint32_t index) const;
  void MakeRoom();

  std::vector<Stored> nodes_;  // the first stored_ hold this search's positions
  std::size_t stored_ = 0;
  std::vector<std::uint64_t> seen_;
  std::size_t seenCount_ = 0;
  BucketQueue queue_;
  MoveSet moveSet_;
  MoveList moves_;
  const std::atomic<bool>* stop_ = nullptr;
};

}  // namespace solver
