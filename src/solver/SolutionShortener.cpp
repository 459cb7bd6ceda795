#include "solver/SolutionShortener.h"

#include <algorithm>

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

// The positions before each step, the moves played before it and the move that plays it, so
// that a trial edit at step i replays only from there, mostly with the same moves.
class Prefix {
 public:
  std::vector<Position> before;
  std::vector<std::size_t> movesBefore;
  std::vector<Move> moves;

  void Build(const Position& start, int freeCells, const std::vector<Step>& steps) {
    before.resize(steps.size() + 1);
    movesBefore.resize(steps.size() + 1);
    moves.resize(steps.size());
    before[0] = start;
    movesBefore[0] = static_cast<std::size_t>(AutoPlay::Run(before[0], freeCells));
    PlaySteps(freeCells, steps, 0, steps.size());
  }

  // After steps lost dropped steps by an edit at index from. When they play as before from
  // index same on (the table there being the old one at same + dropped, saved moves sooner),
  // only the part between is played again.
  void Update(int freeCells, const std::vector<Step>& steps, std::size_t from, std::size_t dropped, std::size_t same,
              std::size_t saved) {
    if (same == SIZE_MAX) {
      before.resize(steps.size() + 1);
      movesBefore.resize(steps.size() + 1);
      moves.resize(steps.size());
      PlaySteps(freeCells, steps, from, steps.size());
      return;
    }
    const auto at = static_cast<std::ptrdiff_t>(same);
    const auto gone = static_cast<std::ptrdiff_t>(dropped);
    before.erase(before.begin() + at, before.begin() + at + gone);
    movesBefore.erase(movesBefore.begin() + at, movesBefore.begin() + at + gone);
    moves.erase(moves.begin() + at, moves.begin() + at + gone);
    for (std::size_t i = same; i < movesBefore.size(); ++i) movesBefore[i] -= saved;
    PlaySteps(freeCells, steps, from, same);
  }

 private:
  // Steps [from, until), filling in what follows from the table before[from].
  void PlaySteps(int freeCells, const std::vector<Step>& steps, std::size_t from, std::size_t until) {
    for (std::size_t i = from; i < until; ++i) {
      Position p = before[i];
      const auto move = Replay::Locate(p, freeCells, steps[i]);
      moves[i] = *move;
      p.Apply(*move);
      const auto home = static_cast<std::size_t>(AutoPlay::AfterMove(p, freeCells, *move));
      before[i + 1] = p;
      movesBefore[i + 1] = movesBefore[i] + 1 + home;
    }
  }
};

// The parts of two tables that the rules see: the cards above a column's height are left-overs.
bool SameTable(const Position& a, const Position& b) {
  if (a.heights != b.heights || a.cells != b.cells || a.home != b.home) return false;
  for (int c = 0; c < Position::kColumns; ++c) {
    if (!std::equal(a.columns[c].begin(), a.columns[c].begin() + a.heights[c], b.columns[c].begin())) return false;
  }
  return true;
}

// A trial edit of steps: from trial index resumeAt on it is steps shifted by dropped places;
// between from and resumeAt, by one place less.
struct Edit {
  std::size_t from;
  std::size_t resumeAt;
  std::size_t dropped;
};

struct TrialResult {
  std::size_t length = SIZE_MAX;
  // The trial index from which it plays as the current line does, or SIZE_MAX.
  std::size_t same = SIZE_MAX;
};

// The length of trial as Replay::CountFrom gives it, but once the trial table is the one the
// current solution has before the same remaining steps, the rest plays the same and is not replayed.
TrialResult CountTrial(const Prefix& prefix, int freeCells, const std::vector<Step>& trial, Edit edit, std::size_t best) {
  Position p = prefix.before[edit.from];
  std::size_t count = prefix.movesBefore[edit.from];
  for (std::size_t t = edit.from; t < trial.size(); ++t) {
    const std::size_t same = t + edit.dropped;
    if (t >= edit.resumeAt && SameTable(p, prefix.before[same])) {
      const std::size_t length = count + (best - prefix.movesBefore[same]);
      return length < best ? TrialResult{length, t} : TrialResult{};
    }
    const std::size_t original = t >= edit.resumeAt ? same : t + edit.dropped - 1;
    const auto move = Replay::Locate(p, freeCells, trial[t], prefix.moves[original]);
    if (!move || !p.TryApply(*move, freeCells)) return {};
    count += 1 + static_cast<std::size_t>(AutoPlay::AfterMove(p, freeCells, *move));
    if (count >= best) return {};
  }
  return {Replay::CountFrom(p, freeCells, trial, trial.size(), count, best), SIZE_MAX};
}

}  // namespace

std::vector<Step> SolutionShortener::Shorten(const Position& start, int freeCells, std::vector<Step> steps) {
  Prefix prefix;
  prefix.Build(start, freeCells, steps);
  std::size_t best = Replay::CountFrom(prefix.before[0], freeCells, steps, 0, prefix.movesBefore[0], SIZE_MAX);
  if (best == SIZE_MAX) return steps;
  auto keepIfShorter = [&](std::vector<Step>& trial, Edit edit) {
    const auto tried = CountTrial(prefix, freeCells, trial, edit, best);
    if (tried.length >= best) return false;
    const std::size_t saved = best - tried.length;
    best = tried.length;
    steps.swap(trial);
    prefix.Update(freeCells, steps, edit.from, edit.dropped, tried.same, saved);
    return true;
  };
  // More passes shortened the first 32000 deals by 0.3 moves on average (every line shortened),
  // for about a tenth more solving time.
  constexpr int kPasses = 2;
  bool improved = true;
  std::vector<Step> trial;
  for (int pass = 0; improved && pass < kPasses; ++pass) {
    improved = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::size_t j = NextMoveOfCard(steps, i);
      if (j < steps.size()) {
        trial = steps;
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(j));
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(i));
        if (keepIfShorter(trial, {i, j - 1, 2})) {
          improved = true;
          continue;
        }
        trial = steps;
        trial[i].target = steps[j].target;
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(j));
        if (keepIfShorter(trial, {i, j, 1})) {
          improved = true;
          continue;
        }
      }
      // Without a step that takes its card home the card still goes home later: no shorter.
      if (steps[i].target == Step::kToHome) continue;
      trial = steps;
      trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(i));
      if (keepIfShorter(trial, {i, i, 1})) improved = true;
    }
  }
  return steps;
}

}  // namespace solver
