#include "solver/SolutionShortener.h"

#include "solver/AutoPlay.h"
#include "solver/Replay.h"

namespace solver {
namespace {

std::size_t NextMoveOfCard(const std::vector<Step>& steps, std::size_t i) {
  for (std::size_t j = i + 1; j < steps.size(); ++j) {
    if (steps[j].card == steps[i].card) return j;
  }
  return steps.size();
}

}  // namespace

namespace {

// The positions before each step and the moves played before it, so that a trial edit at step i
// replays only from there.
struct Prefix {
  std::vector<Position> before;
  std::vector<std::size_t> movesBefore;

  void Rebuild(const Position& start, int freeCells, const std::vector<Step>& steps, std::size_t from) {
    before.resize(steps.size() + 1);
    movesBefore.resize(steps.size() + 1);
    std::vector<Move> played;
    if (from == 0) {
      before[0] = start;
      AutoPlay::Run(before[0], freeCells, &played);
      movesBefore[0] = played.size();
    }
    for (std::size_t i = from; i < steps.size(); ++i) {
      Position p = before[i];
      played.clear();
      const auto move = Replay::Locate(p, freeCells, steps[i]);
      p.Apply(*move);
      AutoPlay::Run(p, freeCells, &played);
      before[i + 1] = p;
      movesBefore[i + 1] = movesBefore[i] + 1 + played.size();
    }
  }
};

}  // namespace

std::vector<Step> SolutionShortener::Shorten(const Position& start, int freeCells, std::vector<Step> steps) {
  Prefix prefix;
  prefix.Rebuild(start, freeCells, steps, 0);
  std::size_t best = Replay::CountFrom(prefix.before[0], freeCells, steps, 0, prefix.movesBefore[0], SIZE_MAX);
  if (best == SIZE_MAX) return steps;
  // trial differs from steps from index i on.
  auto keepIfShorter = [&](std::vector<Step>& trial, std::size_t i) {
    const std::size_t length = Replay::CountFrom(prefix.before[i], freeCells, trial, i, prefix.movesBefore[i], best);
    if (length >= best) return false;
    best = length;
    steps.swap(trial);
    prefix.Rebuild(start, freeCells, steps, i);
    return true;
  };
  bool improved = true;
  std::vector<Step> trial;
  while (improved) {
    improved = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::size_t j = NextMoveOfCard(steps, i);
      if (j < steps.size()) {
        trial = steps;
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(j));
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(i));
        if (keepIfShorter(trial, i)) {
          improved = true;
          continue;
        }
        trial = steps;
        trial[i].target = steps[j].target;
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(j));
        if (keepIfShorter(trial, i)) {
          improved = true;
          continue;
        }
      }
      trial = steps;
      trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(i));
      if (keepIfShorter(trial, i)) improved = true;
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
