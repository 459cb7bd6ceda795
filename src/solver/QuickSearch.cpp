#include "solver/QuickSearch.h"

#include <algorithm>

#include "solver/AutoPlay.h"

namespace solver {
namespace {

constexpr std::size_t kInitialSeen = std::size_t{1} << 11;
constexpr std::uint64_t kEmptySlot = 0;
constexpr std::size_t kKeptNodes = std::size_t{1} << 16;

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
                                     const Heuristic& heuristic, std::size_t patience) {
  // Most searches are small; one that grew big gives its memory back rather than keep it.
  if (nodes_.capacity() > kKeptNodes) {
    nodes_ = {};
  } else {
    nodes_.clear();
  }
  queue_.Clear();
  ClearSeen();
  Result result;

  Position first = start;
  AutoPlay::Run(first, freeCells);
  if (heuristic.Evaluate(first, freeCells).finished) {
    result.found.outcome = Outcome::Solved;
    return result;
  }
  nodes_.push_back({QuickNode::Root(first, heuristic), StateStore::kNoParent, {}, 0});
  See(nodes_[0].node.Hash(freeCells));
  int best = Heuristic::kMaxScore + 1;
  std::size_t bestAt = 1;

  for (std::uint32_t index = 0;;) {
    // Room for every child up front, so that no reference into nodes_ moves while they are made.
    if (nodes_.capacity() < nodes_.size() + MoveList::kCapacity) {
      nodes_.reserve(std::max(2 * nodes_.capacity(), nodes_.size() + MoveList::kCapacity));
    }
    const Stored& parent = nodes_[index];
    MoveGenerator::Generate(parent.node.position(), freeCells, moves_, moveSet_, parent.node.counts());
    for (const auto& candidate : moves_) {
      // The card the last move took moves again mostly back or to a place as good (nearly always
      // a position seen before); where it is needed, the move straight there came first.
      if (moveSet_ == MoveSet::Likely && candidate.step.card == parent.step.card &&
          candidate.step.target != Step::kToHome) {
        continue;
      }
      Stored& child = nodes_.emplace_back();
      child.node.DeriveFrom(parent.node, candidate.move, freeCells);
      if (!See(child.node.Hash(freeCells))) {
        nodes_.pop_back();
        continue;
      }
      child.node.RecountFrom(parent.node, heuristic);
      child.parent = index;
      child.step = candidate.step;
      child.depth = static_cast<std::uint16_t>(parent.depth + 1);
      const auto evaluation = child.node.Evaluate(heuristic, freeCells);
      const auto at = static_cast<std::uint32_t>(nodes_.size() - 1);
      if (evaluation.finished) {
        result.found.outcome = Outcome::Solved;
        result.found.steps = PathTo(at);
        result.found.states = nodes_.size();
        return result;
      }
      if (evaluation.score < best) {
        best = evaluation.score;
        bestAt = nodes_.size();
      }
      if (nodes_.size() >= maxStates || (patience != kNoPatience && nodes_.size() - bestAt >= patience)) {
        result.found.states = nodes_.size();
        return result;
      }
      queue_.Push(heuristic.Rank(evaluation, child.depth), at);
    }
    if (queue_.Empty()) break;
    index = queue_.Pop();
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
