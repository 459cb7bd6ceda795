#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/FreeCellDeals.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "storage/Sound.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

table::DealContract Contract() {
  table::DealContract contract(7, std::vector<std::string>(8, "1"));
  for (int c = 4; c < 8; ++c) contract[6][static_cast<std::size_t>(c)] = "";
  return contract;
}

struct Table {
  std::unique_ptr<platform::World> world = std::make_unique<platform::World>();
  table::SolitaireStageViewHelperClass* view = nullptr;

  Table() {
    world->SetScreenSize(720, 1280);
    view = &table::TableScene::Build(world->Root());
    view->Init(-1, -100, {-101, -102, -103, -104}, {-105, -106, -107, -108, -109, -110, -111, -112},
               SolitaireEngine::FreeCellDeals::GetDeal(617), Contract());
    view->VisibleSlotFreeCell();
  }
};

// Frames while the first deal's 52 cards fly (each table is timed over its first 20 frames).
void BM_FrameDuringFirstDeal(benchmark::State& state) {
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<Table>();
    state.ResumeTiming();
    for (int i = 0; i < 20; ++i) table->world->RunFrame(kFrame);
    frames += 20;
    state.PauseTiming();
    if (table->view->movementManager->cardsOnMoving.empty()) state.SkipWithError("deal ended too early");
    table.reset();
    state.ResumeTiming();
  }
  // items_per_second is frames per second.
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_FrameDuringFirstDeal)->Unit(benchmark::kMillisecond);

// Frames of the dealt table with nothing moving.
void BM_FrameAtRest(benchmark::State& state) {
  Table table;
  table.world->Advance(5.0);
  for (auto _ : state) table.world->RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
