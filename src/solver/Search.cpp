/*
 * Takes the queued position with the best claim, plays each of its moves on a copy, and stores the
 * result under its encoded key with its parent's index and the step. Only keys new to the store
 * are scored and queued. Queue entries are store indexes, so both are cleared together before a
 * run.
 */
#include "solver/Search.h"

#include <algorithm>

#include "solver/AutoPlay.h"

namespace solver {

Search::Search() : queue_(Heuristic::kMaxScore) {}

Search::Result Search::Run(const Position& start, int freeCells, std::size_t maxStates, const Heuristic& heuristic) {
  store_.Clear();
  queue_.Clear();
  codec_.Reset(start);
  Result result;

  Position root = start;
  AutoPlay::Run(root, freeCells);
  if (heuristic.Evaluate(root, freeCells).finished) {
    result.outcome = Outcome::Solved;
    return result;
  }
  // In the store just cleared the root gets index 0, which the push below relies on.
  store_.Insert(codec_.Encode(root), StateStore::kNoParent, {});
  queue_.Push(heuristic.Evaluate(root, freeCells).score, 0);

  while (!queue_.Empty()) {
    const std::uint32_t index = queue_.Pop();
    const Position p = codec_.Decode(store_.Key(index));
    MoveGenerator::Generate(p, freeCells, moves_);
    for (const auto& candidate : moves_) {
      Position next = p;
      next.Apply(candidate.move);
      AutoPlay::AfterMove(next, freeCells, candidate.move);
      const auto [child, added] = store_.Insert(codec_.Encode(next), index, candidate.step);
      if (!added) continue;
      const auto evaluation = heuristic.Evaluate(next, freeCells);
      if (evaluation.finished) {
        result.outcome = Outcome::Solved;
        result.steps = PathTo(child);
        result.states = store_.Size();
        return result;
      }
      // The outcome stays GaveUp here, since positions may still be waiting.
      if (store_.Size() >= maxStates || StopAsked(stop_, store_.Size())) {
        result.states = store_.Size();
        return result;
      }
      queue_.Push(evaluation.score, child);
    }
  }
  result.outcome = Outcome::Unsolvable;
  result.states = store_.Size();
  return result;
}

std::vector<Step> Search::PathTo(std::uint32_t index) const {
  std::vector<Step> steps;
  // The walk runs from the win back to the root, which has no step of its own, hence the reversal.
  for (; store_.Parent(index) != StateStore::kNoParent; index = store_.Parent(index)) steps.push_back(store_.StepTo(index));
  std::reverse(steps.begin(), steps.end());
  return steps;
}

}  // namespace solver
