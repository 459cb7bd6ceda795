// The game's winnability check on positions from the middle of games: how long one check takes
// at the in-game work limit, and how often it gives up. Run the Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

#include "control/solve/LosingMoveWarning.h"
#include "platform/HeapRelease.h"
#include "solver/AutoPlay.h"
#include "solver/MoveGenerator.h"
#include "solver/Solver.h"

namespace {

int DealCount() {
  const char* text = std::getenv("FREECELL_BENCH_DEALS");
  return text ? std::atoi(text) : 32000;
}

// A game played by random legal moves, stopped after moves of them (earlier when stuck): the
// table of a player who does not look ahead.
solver::Position RandomGameMiddle(int deal, int moves, unsigned seed) {
  std::mt19937 random(seed);
  solver::Position p = solver::Position::FromDealNumber(deal);
  solver::MoveList list;
  for (int i = 0; i < moves; ++i) {
    solver::MoveGenerator::Generate(p, 4, list);
    if (list.Empty()) break;
    p.Apply(list[static_cast<int>(random() % static_cast<unsigned>(list.Size()))].move);
  }
  return p;
}

// Halfway along the solver's own win: the table of a player on a winning path.
solver::Position SolutionMiddle(solver::Solver& solver, int deal) {
  solver::Position p = solver::Position::FromDealNumber(deal);
  const auto found = solver.Solve(p);
  for (std::size_t i = 0; i < found.moves.size() / 2; ++i) p.Apply(found.moves[i]);
  return p;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

enum class Source { RandomGame, Solution };

// Rested: before each check the solver has let its memory go, as the game's does when the table
// is left alone, so the check pays for building its tables again.
enum class Memory { Kept, Rested };

void CheckMidGame(benchmark::State& state, Source source, int randomMoves = 0, Memory memory = Memory::Kept) {
  const int deals = DealCount();
  solver::Solver prepare;
  std::vector<solver::Position> positions;
  for (int deal = 1; deal <= deals; ++deal) {
    positions.push_back(source == Source::RandomGame ? RandomGameMiddle(deal, randomMoves, static_cast<unsigned>(deal))
                                                     : SolutionMiddle(prepare, deal));
  }
  solver::SolverOptions options;
  options.maxStates = solver::kInGameCheckStates;
  solver::Solver solver;
  for (auto _ : state) {
    std::vector<double> ms;
    long winnable = 0, lost = 0, unknown = 0;
    for (const auto& p : positions) {
      if (memory == Memory::Rested) {
        solver.ReleaseMemory();
        platform::ReleaseFreeHeap();
      }
      const auto start = std::chrono::steady_clock::now();
      const auto result = solver.Solve(p, options);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (result.outcome == solver::Outcome::Solved) {
        ++winnable;
      } else if (result.outcome == solver::Outcome::Unsolvable) {
        ++lost;
      } else {
        ++unknown;
      }
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = Percentile(ms, 1.0);
    state.counters["winnable"] = static_cast<double>(winnable);
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["unknown_pct"] = 100.0 * static_cast<double>(unknown) / static_cast<double>(positions.size());
  }
}

// The argument is the number of random moves played before the check.
void BM_WinnabilityCheckRandomGames(benchmark::State& state) {
  CheckMidGame(state, Source::RandomGame, static_cast<int>(state.range(0)));
}
void BM_WinnabilityCheckWinningGames(benchmark::State& state) { CheckMidGame(state, Source::Solution); }
void BM_WinnabilityCheckAfterRest(benchmark::State& state) {
  CheckMidGame(state, Source::RandomGame, static_cast<int>(state.range(0)), Memory::Rested);
}
BENCHMARK(BM_WinnabilityCheckRandomGames)->Arg(5)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WinnabilityCheckWinningGames)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WinnabilityCheckAfterRest)->Arg(20)->Unit(benchmark::kSecond)->Iterations(1);

// The warning before a losing move: on tables of random games that the in-game check proves
// winnable, every legal move is tried, and the time from the move to the warning's decision is
// measured. The argument is the number of random moves played first.
void BM_LosingMoveWarning(benchmark::State& state) {
  const int deals = std::min(DealCount(), 2000);
  solver::Solver check;
  solver::SolverOptions options;
  options.maxStates = solver::kInGameCheckStates;
  std::vector<solver::Position> winnable;
  for (int deal = 1; deal <= deals; ++deal) {
    const solver::Position p = RandomGameMiddle(deal, static_cast<int>(state.range(0)), static_cast<unsigned>(deal));
    if (check.Solve(p, options).outcome == solver::Outcome::Solved) winnable.push_back(p);
  }
  control::LosingMoveWarning warning;
  const double budgetMs = std::chrono::duration<double, std::milli>(control::LosingMoveWarning::kBudget).count();
  for (auto _ : state) {
    std::vector<double> ms;
    long warned = 0;
    long over = 0;
    solver::MoveList moves;
    for (const auto& p : winnable) {
      solver::MoveGenerator::Generate(p, 4, moves);
      for (const auto& candidate : moves) {
        solver::Position after = p;
        after.Apply(candidate.move);
        const auto start = std::chrono::steady_clock::now();
        warned += warning.Loses(after, 4) ? 1 : 0;
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ms.push_back(took);
        over += took > budgetMs ? 1 : 0;
      }
    }
    state.counters["moves"] = static_cast<double>(ms.size());
    state.counters["p50_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = Percentile(ms, 1.0);
    state.counters["warned"] = static_cast<double>(warned);
    state.counters["over_budget_pct"] = ms.empty() ? 0 : 100.0 * static_cast<double>(over) / static_cast<double>(ms.size());
  }
}
BENCHMARK(BM_LosingMoveWarning)->Arg(10)->Arg(30)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
