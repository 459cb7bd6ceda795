// Solver throughput on the classic deals. Run the Release build; the figures that matter are the
// counters: deals solved and proved unsolvable, mean solution length, positions per deal.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "solver/BatchSolver.h"
#include "solver/Solver.h"

namespace {

// FREECELL_BENCH_DEALS shortens the big run while tuning; the goal is measured on 32000.
int DealCount() {
  const char* text = std::getenv("FREECELL_BENCH_DEALS");
  return text ? std::atoi(text) : 32000;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void SolveClassicDeals(benchmark::State& state, bool shorten) {
  const int deals = DealCount();
  solver::SolverOptions options;
  options.shorten = shorten;
  solver::Solver solver;
  for (auto _ : state) {
    long solved = 0, unsolvable = 0, gaveUp = 0, moves = 0, states = 0;
    for (int deal = 1; deal <= deals; ++deal) {
      const auto result = solver.SolveDeal(deal, options);
      states += static_cast<long>(result.states);
      if (result.outcome == solver::Outcome::Solved) {
        ++solved;
        moves += static_cast<long>(result.moves.size());
      } else if (result.outcome == solver::Outcome::Unsolvable) {
        ++unsolvable;
      } else {
        ++gaveUp;
      }
    }
    state.counters["solved"] = static_cast<double>(solved);
    state.counters["unsolvable"] = static_cast<double>(unsolvable);
    state.counters["gave_up"] = static_cast<double>(gaveUp);
    state.counters["mean_moves"] = solved ? static_cast<double>(moves) / static_cast<double>(solved) : 0;
    state.counters["positions_per_deal"] = static_cast<double>(states) / deals;
    state.counters["peak_MB"] = PeakMegabytes();
  }
}

void BM_ClassicDeals(benchmark::State& state) { SolveClassicDeals(state, true); }
void BM_ClassicDealsSearchOnly(benchmark::State& state) { SolveClassicDeals(state, false); }
BENCHMARK(BM_ClassicDeals)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ClassicDealsSearchOnly)->Unit(benchmark::kSecond)->Iterations(1);

// The deals of the first million that have no solution; each must be proved so.
void BM_ProveUnsolvable(benchmark::State& state) {
  const int deal = static_cast<int>(state.range(0));
  solver::SolverOptions options;
  options.maxStates = 60'000'000;
  solver::Solver solver;
  for (auto _ : state) {
    const auto result = solver.SolveDeal(deal, options);
    state.counters["unsolvable"] = result.outcome == solver::Outcome::Unsolvable;
    state.counters["positions"] = static_cast<double>(result.states);
    state.counters["peak_MB"] = PeakMegabytes();
  }
}
BENCHMARK(BM_ProveUnsolvable)
    ->Arg(11982)->Arg(146692)->Arg(186216)->Arg(455889)->Arg(495505)->Arg(512118)->Arg(517776)->Arg(781948)
    ->Unit(benchmark::kSecond)->Iterations(1);

// The same 32000 deals spread over T threads, for the speed-up of solve-range.
void BM_ClassicDealsThreads(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  std::vector<int> deals;
  for (int deal = 1; deal <= DealCount(); ++deal) deals.push_back(deal);
  for (auto _ : state) {
    long solved = 0;
    solver::BatchSolver::SolveDeals(deals, {}, threads, [&](std::size_t, int, const solver::SolveResult& r) {
      solved += r.outcome == solver::Outcome::Solved;
    });
    state.counters["solved"] = static_cast<double>(solved);
  }
}
BENCHMARK(BM_ClassicDealsThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
