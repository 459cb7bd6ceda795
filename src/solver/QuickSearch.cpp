#include "solver/QuickSearch.h"

#include <algorithm>

#include "solver/AutoPlay.h"

namespace solver {
namespace {

constexpr std::size_t kInitialSeen = std::size_t{1} << 11;
constexpr std::uint64_t kEmptySlot = 0;

}  // namespace

QuickSearch::QuickSearch(MoveSet moves) : queue_(Heuristic::kMaxScore), moveSet_(moves) { ClearSeen(); }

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
  expanded_.clear();
  pending_.clear();
  queue_.Clear();
  ClearSeen();
  Result result;

  Position first = start;
  AutoPlay::Run(first, freeCells);
  if (heuristic.Evaluate(first, freeCells).finished) {
    result.found.outcome = Outcome::Solved;
    return result;
  }
  expanded_.push_back({QuickNode::Root(first, heuristic), StateStore::kNoParent, {}, 0});
  See(expanded_[0].node.Hash(freeCells));
  std::size_t stored = 1;

  QuickNode child;
  for (std::uint32_t index = 0;;) {
    const QuickNode& parent = expanded_[index].node;
    const int childDepth = expanded_[index].depth + 1;
    MoveGenerator::Generate(parent.position(), freeCells, moves_, moveSet_, parent.counts());
    for (const auto& candidate : moves_) {
      child.DeriveFrom(parent, candidate.move, freeCells);
      if (!See(child.Hash(freeCells))) continue;
      ++stored;
      child.RecountFrom(parent, heuristic);
      const auto evaluation = child.Evaluate(heuristic, freeCells);
      if (evaluation.finished) {
        result.found.outcome = Outcome::Solved;
        result.found.steps = PathTo(index, candidate.step);
        result.found.states = stored;
        return result;
      }
      if (stored >= maxStates) {
        result.found.states = stored;
        return result;
      }
      queue_.Push(heuristic.Rank(evaluation, childDepth), static_cast<std::uint32_t>(pending_.size()));
      pending_.push_back({index, candidate.move, candidate.step});
    }
    if (queue_.Empty()) break;
    // Building the child again is cheaper than having kept it whole.
    const Pending next = pending_[queue_.Pop()];
    const QuickNode& from = expanded_[next.parent].node;
    child.DeriveFrom(from, next.move, freeCells);
    child.RecountFrom(from, heuristic);
    index = static_cast<std::uint32_t>(expanded_.size());
    const auto depth = static_cast<std::uint16_t>(expanded_[next.parent].depth + 1);
    expanded_.push_back({child, next.parent, next.step, depth});
  }
  result.exhausted = true;
  result.found.states = stored;
  return result;
}

std::vector<Step> QuickSearch::PathTo(std::uint32_t index, Step last) const {
  std::vector<Step> steps{last};
  for (; expanded_[index].parent != StateStore::kNoParent; index = expanded_[index].parent) {
    steps.push_back(expanded_[index].step);
  }
  std::reverse(steps.begin(), steps.end());
  return steps;
}

}  // namespace solver
