// Frame times of the whole game while the winnability check runs on its worker thread: a deal's
// winning line is played move by move, each move starting a check, and every frame is timed and
// filed by whether a check was running during it. Run the Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "HeadlessGame.h"
#include "backends/headless/HeadlessHost.h"
#include "control/LevelManager.h"
#include "control/solve/WinnabilityWatch.h"
#include "control/stage/StageManager.h"
#include "game/GameApp.h"
#include "game/driver/GameDriver.h"
#include "platform/MemoryPrefStore.h"
#include "platform/Random.h"
#include "platform/world/World.h"
#include "solver/Solver.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/CardItem.h"

namespace {

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_FramesWhileCheckingTheTable(benchmark::State& state) {
  constexpr int kFramesPerMove = 30;
  std::vector<double> checking;
  std::vector<double> idle;
  long checks = 0;
  for (auto _ : state) {
    for (const int deal : {1, 5, 617, 25904}) {
      solver::Solver solver;
      HeadlessGame game(deal);
      control::StageManager& stage = game.app->Stage();
      for (const solver::Move& move : solver.SolveDeal(deal).moves) {
        if (!game.Drop(move)) break;
        ++checks;
        for (int f = 0; f < kFramesPerMove; ++f) {
          const bool running = stage.GetWinnability() == control::Winnability::Checking;
          const auto start = std::chrono::steady_clock::now();
          game.host->Advance(game::GameDriver::kFrame);
          const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
          (running ? checking : idle).push_back(ms);
        }
      }
    }
  }
  state.counters["checks"] = static_cast<double>(checks);
  state.counters["frames_checking"] = static_cast<double>(checking.size());
  state.counters["checking_p50_ms"] = Percentile(checking, 0.5);
  state.counters["checking_p99_ms"] = Percentile(checking, 0.99);
  state.counters["checking_max_ms"] = Percentile(checking, 1.0);
  state.counters["frames_idle"] = static_cast<double>(idle.size());
  state.counters["idle_p50_ms"] = Percentile(idle, 0.5);
  state.counters["idle_p99_ms"] = Percentile(idle, 0.99);
  state.counters["idle_max_ms"] = Percentile(idle, 1.0);
}
BENCHMARK(BM_FramesWhileCheckingTheTable)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
