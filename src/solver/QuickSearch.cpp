#include "solver/QuickSearch.h"

#include <algorithm>

#include "solver/AutoPlay.h"

namespace solver {
namespace {

constexpr std::size_t kInitialSeen = std::size_t{1} << 13;
constexpr std::uint64_t kEmptySlot = 0;

std::uint64_t Mix(std::uint64_t h) {
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

}  // namespace

QuickSearch::QuickSearch() : queue_(Heuristic::kMaxScore) { ClearSeen(); }

// A column's cards in order, mixed so that summing columns (which makes their order not
// matter, as in the canonical key) does not cancel out.
std::uint64_t QuickSearch::ColumnHash(const Position& p, int column) {
  const int height = p.heights[column];
  if (height == 0) return 0;
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < height; ++i) h = (h + p.columns[column][i]) * 0x100000001B3ull;
  return Mix(h);
}

// Cells as a set and columns as a set; the foundations follow from the cards left.
std::uint64_t QuickSearch::Combine(const Position& p, const ColumnHashes& columns, int freeCells) {
  std::uint64_t h = 0;
  for (auto column : columns) h += column;
  for (int i = 0; i < freeCells; ++i) {
    if (p.cells[i] != 0) h += Mix(0xD6E8FEB86659FD93ull + p.cells[i]);
  }
  const std::uint64_t mixed = Mix(h);
  return mixed == kEmptySlot ? 1 : mixed;
}

void QuickSearch::ClearSeen() {
  if (seen_.size() != kInitialSeen) {
    seen_.assign(kInitialSeen, kEmptySlot);
    seen_.shrink_to_fit();
  } else {
    std::fill(seen_.begin(), seen_.end(), kEmptySlot);
  }
  seenCount_ = 0;
}

bool QuickSearch::See(std::uint64_t hash) {
  std::size_t mask = seen_.size() - 1;
  std::size_t slot = hash & mask;
  while (seen_[slot] != kEmptySlot) {
    if (seen_[slot] == hash) return false;
    slot = (slot + 1) & mask;
  }
  seen_[slot] = hash;
  if (++seenCount_ * 2 > seen_.size()) {
    std::vector<std::uint64_t> old(seen_.size() * 2, kEmptySlot);
    old.swap(seen_);
    mask = seen_.size() - 1;
    for (auto entry : old) {
      if (entry == kEmptySlot) continue;
      std::size_t s = entry & mask;
      while (seen_[s] != kEmptySlot) s = (s + 1) & mask;
      seen_[s] = entry;
    }
  }
  return true;
}

QuickSearch::Result QuickSearch::Run(const Position& start, int freeCells, std::size_t maxStates,
                                     const Heuristic& heuristic) {
  nodes_.clear();
  queue_.Clear();
  ClearSeen();
  Result result;

  Node root{start, {}, {}, StateStore::kNoParent, {}};
  AutoPlay::Run(root.position, freeCells);
  if (heuristic.Evaluate(root.position, freeCells).finished) {
    result.found.outcome = Outcome::Solved;
    return result;
  }
  for (int c = 0; c < Position::kColumns; ++c) {
    root.columns[c] = ColumnHash(root.position, c);
    root.counts[c] = Heuristic::CountColumn(root.position, c);
  }
  See(Combine(root.position, root.columns, freeCells));
  nodes_.push_back(root);
  queue_.Push(heuristic.Evaluate(root.position, freeCells, root.counts.data()).score, 0);

  while (!queue_.Empty()) {
    const std::uint32_t index = queue_.Pop();
    const Node parent = nodes_[index];
    MoveGenerator::Generate(parent.position, freeCells, moves_);
    for (const auto& candidate : moves_) {
      Node next{parent.position, parent.columns, parent.counts, index, candidate.step};
      next.position.Apply(candidate.move);
      AutoPlay::AfterMove(next.position, freeCells, candidate.move);
      // A column's cards only change by its height changing: a move never takes and puts on one column.
      for (int c = 0; c < Position::kColumns; ++c) {
        if (next.position.heights[c] != parent.position.heights[c]) next.columns[c] = ColumnHash(next.position, c);
      }
      if (!See(Combine(next.position, next.columns, freeCells))) continue;
      for (int c = 0; c < Position::kColumns; ++c) {
        if (next.position.heights[c] != parent.position.heights[c]) next.counts[c] = Heuristic::CountColumn(next.position, c);
      }
      const auto evaluation = heuristic.Evaluate(next.position, freeCells, next.counts.data());
      const auto child = static_cast<std::uint32_t>(nodes_.size());
      nodes_.push_back(next);
      if (evaluation.finished) {
        result.found.outcome = Outcome::Solved;
        result.found.steps = PathTo(child);
        result.found.states = nodes_.size();
        return result;
      }
      if (nodes_.size() >= maxStates) {
        result.found.states = nodes_.size();
        return result;
      }
      queue_.Push(evaluation.score, child);
    }
  }
  result.exhausted = true;
  result.found.states = nodes_.size();
  return result;
}

std::vector<Step> QuickSearch::PathTo(std::uint32_t index) const {
  std::vector<Step> steps;
  for (; nodes_[index].parent != StateStore::kNoParent; index = nodes_[index].parent) steps.push_back(nodes_[index].step);
  std::reverse(steps.begin(), steps.end());
  return steps;
}

}  // namespace solver
