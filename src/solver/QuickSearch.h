#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/BucketQueue.h"
#include "solver/Heuristic.h"
#include "solver/MoveGenerator.h"
#include "solver/Search.h"

namespace solver {

// The same best-first search as Search, made cheap for short attempts: positions are kept whole
// (nothing to unpack) and seen positions are told apart by a 64-bit hash of their canonical form,
// updated only for the columns a move changed. Two positions with one hash would hide one of
// them, so this search never proves a deal has no solution: running dry is only a hint.
class QuickSearch {
 public:
  struct Result {
    Search::Result found;
    // Every position the hashes reached was tried: worth going straight to the exact search.
    bool exhausted = false;
  };

  QuickSearch();
  Result Run(const Position& start, int freeCells, std::size_t maxStates, const Heuristic& heuristic);

 private:
  using ColumnHashes = std::array<std::uint64_t, Position::kColumns>;
  struct Node {
    Position position;
    ColumnHashes columns;
    std::array<Heuristic::ColumnCounts, Position::kColumns> counts;
    std::uint32_t parent;
    Step step;
  };

  static std::uint64_t ColumnHash(const Position& p, int column);
  static std::uint64_t Combine(const Position& p, const ColumnHashes& columns, int freeCells);
  // False when hash was seen before; otherwise remembers it.
  bool See(std::uint64_t hash);
  void ClearSeen();
  std::vector<Step> PathTo(std::uint32_t index) const;

  std::vector<Node> nodes_;
  std::vector<std::uint64_t> seen_;
  std::size_t seenCount_ = 0;
  BucketQueue queue_;
  std::vector<Candidate> moves_;
};

}  // namespace solver
