#include "solver/SolutionShortener.h"

#include "solver/Replay.h"

namespace solver {
namespace {

std::size_t Length(const Position& start, int freeCells, const std::vector<Step>& steps) {
  const auto moves = Replay::Build(start, freeCells, steps);
  return moves ? moves->size() : SIZE_MAX;
}

std::size_t NextMoveOfCard(const std::vector<Step>& steps, std::size_t i) {
  for (std::size_t j = i + 1; j < steps.size(); ++j) {
    if (steps[j].card == steps[i].card) return j;
  }
  return steps.size();
}

}  // namespace

std::vector<Step> SolutionShortener::Shorten(const Position& start, int freeCells, std::vector<Step> steps) {
  std::size_t best = Length(start, freeCells, steps);
  if (best == SIZE_MAX) return steps;
  auto keepIfShorter = [&](std::vector<Step>& trial) {
    const std::size_t length = Length(start, freeCells, trial);
    if (length >= best) return false;
    best = length;
    steps.swap(trial);
    return true;
  };
  bool improved = true;
  while (improved) {
    improved = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::size_t j = NextMoveOfCard(steps, i);
      if (j < steps.size()) {
        std::vector<Step> both = steps;
        both.erase(both.begin() + static_cast<std::ptrdiff_t>(j));
        both.erase(both.begin() + static_cast<std::ptrdiff_t>(i));
        if (keepIfShorter(both)) {
          improved = true;
          continue;
        }
        std::vector<Step> straight = steps;
        straight[i].target = steps[j].target;
        straight.erase(straight.begin() + static_cast<std::ptrdiff_t>(j));
        if (keepIfShorter(straight)) {
          improved = true;
          continue;
        }
      }
      std::vector<Step> without = steps;
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
      if (keepIfShorter(without)) improved = true;
    }
  }
  return steps;
}

std::vector<Move> SolutionShortener::CollapseRuns(const Position& start, int freeCells, std::vector<Move> moves) {
  // A carried run of n cards takes at most 2n - 1 single moves; 13 cards bound the window.
  constexpr std::size_t kWindow = 2 * kRanks;
  Position before = start;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (moves[i].from.kind == PlaceKind::Column && moves[i].to.kind != PlaceKind::Foundation) {
      Position after = before;
      after.Apply(moves[i]);
      for (std::size_t j = i + 1; j < moves.size() && j < i + kWindow; ++j) {
        after.Apply(moves[j]);
        if (moves[j].to.kind != PlaceKind::Column || moves[j].to == moves[i].from) continue;
        const int carried = before.heights[moves[i].from.index] - after.heights[moves[i].from.index];
        if (carried < 1) continue;
        const Move run{moves[i].from, moves[j].to, static_cast<std::uint8_t>(carried)};
        if (!before.IsLegal(run, freeCells)) continue;
        Position direct = before;
        direct.Apply(run);
        if (!(direct == after)) continue;
        moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i) + 1, moves.begin() + static_cast<std::ptrdiff_t>(j) + 1);
        moves[i] = run;
        break;
      }
    }
    before.Apply(moves[i]);
  }
  return moves;
}

}  // namespace solver
