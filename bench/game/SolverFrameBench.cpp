// Frame times of the whole game while the winnability check runs on its worker thread: a deal's
// winning line is played move by move, each move starting a check, and every frame is timed and
// filed by whether a check was running during it. Run the Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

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

struct Game {
  platform::MemoryPrefStore store;
  platform::Random random{7};
  std::unique_ptr<platform::World> world;
  std::unique_ptr<backends::HeadlessHost> host;
  std::unique_ptr<game::GameApp> app;
  std::unique_ptr<game::GameDriver> driver;

  explicit Game(int deal) {
    storage::GameSettings::ResetInstance();
    storage::PlayerPrefAPI::UseStore(&store);
    platform::Random::SetShared(&random);
    control::LevelManager::ResetRemoteConfig();
    const auto folder = std::filesystem::temp_directory_path() / "freecell-bench-game";
    std::filesystem::create_directories(folder);
    world = std::make_unique<platform::World>();
    host = std::make_unique<backends::HeadlessHost>(*world, 1080, 1920);
    app = std::make_unique<game::GameApp>(*world, game::GameApp::Options{folder, nullptr});
    game::GameDriver::PrepareDeal(deal);
    driver = std::make_unique<game::GameDriver>(*app, *host);
    driver->Settle();
  }
  ~Game() {
    driver.reset();
    app.reset();
    host.reset();
    world.reset();
    platform::Random::SetShared(nullptr);
    storage::PlayerPrefAPI::UseStore(nullptr);
    storage::GameSettings::ResetInstance();
  }

  // The move as the card input reports a drop.
  bool Drop(const solver::Move& move) {
    table::CardItem* card = driver->CardAt(move.from, move.count);
    if (!card) return false;
    table::CardItem* slot = driver->SlotOf(move.to, card->Suit());
    if (!slot) return false;
    app->Stage().OnClickAnywhere();
    app->Stage().OnDropCard(card->Id(), card->parentCard()->Id(), {slot->getChildestCard()->Id()}, card);
    return true;
  }
};

void BM_FramesWhileCheckingTheTable(benchmark::State& state) {
  constexpr int kFramesPerMove = 30;
  std::vector<double> checking;
  std::vector<double> idle;
  long checks = 0;
  for (auto _ : state) {
    for (const int deal : {1, 5, 617, 25904}) {
      solver::Solver solver;
      Game game(deal);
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
