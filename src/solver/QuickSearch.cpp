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
  if (nodes_.size() > kKeptNodes) nodes_ = {};
  stored_ = 0;
  queue_.Clear();
  ClearSeen();
  Result result;

  Position first = start;
  AutoPlay::Run(first, freeCells);
  if (heuristic.Evaluate(first, freeCells).finished) {
    result.found.outcome = Outcome::Solved;
    return result;
  }
  MakeRoom();
  nodes_[stored_++] = {QuickNode::Root(first, heuristic), StateStore::kNoParent, {}, 0};
  See(nodes_[0].node.Hash(freeCells));
  int best = Heuristic::kMaxScore + 1;
  std::size_t bestAt = 1;

  for (std::uint32_t index = 0;;) {
    MakeRoom();
    const Stored& parent = nodes_[index];
    MoveGenerator::Generate(parent.node.position(), freeCells, moves_, moveSet_, parent.node.counts());
    for (const auto& candidate : moves_) {
      // The card the last move took moves again mostly back or to a place as good (nearly always
      // a position seen before); where it is needed, the move straight there came first.
      if (moveSet_ == MoveSet::Likely && candidate.step.card == parent.step.card &&
          candidate.step.target != Step::kToHome) {
        continue;
      }
      // Made in the next free slot, which only counts as stored once the position is new.
      Stored& child = nodes_[stored_];
      child.node.DeriveFrom(parent.node, candidate.move, freeCells);
      if (!See(child.node.Hash(freeCells))) continue;
      const auto at = static_cast<std::uint32_t>(stored_++);
      child.node.RecountFrom(parent.node, heuristic);
      child.parent = index;
      child.step = candidate.step;
      child.depth = static_cast<std::uint16_t>(parent.depth + 1);
      const auto evaluation = child.node.Evaluate(heuristic, freeCells);
      if (evaluation.finished) {
        result.found.outcome = Outcome::Solved;
        result.found.steps = PathTo(at);
        result.found.states = stored_;
        return result;
      }
      if (evaluation.score < best) {
        best = evaluation.score;
        bestAt = stored_;
      }
      if (stored_ >= maxStates || (patience != kNoPatience && stored_ - bestAt >= patience) ||
          StopAsked(stop_, stored_)) {
        result.found.states = stored_;
        return result;
      }
      queue_.Push(heuristic.Rank(evaluation, child.depth), at);
    }
    if (queue_.Empty()) break;
    index = queue_.Pop();
  }
  result.exhausted = true;
  result.found.states = stored_;
  return result;
}

// Slots for every child of one position past the stored ones, so that no reference into nodes_
// moves while they are made. Slots are made once and reused by later searches: building a
// fresh one for every child would cost as much as the child itself.
void QuickSearch::MakeRoom() {
  if (nodes_.size() < stored_ + MoveList::kCapacity) {
    nodes_.resize(std::max(2 * nodes_.size(), stored_ + MoveList::kCapacity));
  }
}

std::vector<Step> QuickSearch::PathTo(std::uint32_t index) const {
  std::vector<Step> steps;
  for (; nodes_[index].parent != StateStore::kNoParent; index = nodes_[index].parent) steps.push_back(nodes_[index].step);
  std::reverse(steps.begin(), steps.end());
  return steps;
}

}  // namespace solver
