#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessHost.h"
#include "engine/FreeCellDeals.h"
#include "platform/Random.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "storage/Sound.h"
#include "storage/art/CelebrationArt.h"
#include "storage/art/GameArt.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

table::DealContract Contract() {
  table::DealContract contract(7, std::vector<std::string>(8, "1"));
  for (int c = 4; c < 8; ++c) contract[6][static_cast<std::size_t>(c)] = "";
  return contract;
}

struct Table {
  std::unique_ptr<platform::World> world = std::make_unique<platform::World>();
  std::unique_ptr<backends::HeadlessHost> host;
  table::SolitaireStageViewHelperClass* view = nullptr;

  // With `drawn`, every frame is also painted offscreen by the one renderer, card art and all.
  // Shape 0 is portrait, 1 landscape (the same pixels on their side), 2 a 16:10 landscape window
  // of the same width, whose canvas is taller.
  explicit Table(bool drawn = false, std::int64_t shape = 0) {
    const int width = shape == 0 ? kWidth : kHeight;
    const int height = shape == 0 ? kHeight : shape == 1 ? kWidth : kHeight * 10 / 16;
    world->SetScreenSize(width, height);
    if (drawn) {
      host = std::make_unique<backends::HeadlessHost>(*world, width, height);
      storage::art::RegisterGameArt(world->Sprites(), storage::ImageSettings::instance());
    }
    view = &table::TableScene::Build(world->Root());
    view->Init(-1, -100, {-101, -102, -103, -104}, {-105, -106, -107, -108, -109, -110, -111, -112},
               SolitaireEngine::FreeCellDeals::GetDeal(617), Contract());
    view->VisibleSlotFreeCell();
  }

  // One frame, painted when the table is drawn; its seconds.
  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    world->RunFrame(kFrame);
    if (host) host->Render();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  table::DanceManager& Dance() const { return *view->danceIniter->danceManager; }
  // The dance of the given figure, run into its circle phase, with salute bursts in flight.
  void DanceCircling(int figure) {
    storage::GameSettings::instance().danceCurrentCounter = figure;
    view->ShowDance({});
    while (!Dance().isCircleAnimate) world->RunFrame(kFrame);
    world->Advance(6.0);
    Burst();
  }
  // Four suit bursts, as the last cards landing home leave them.
  void Burst() const {
    for (int suit = 0; suit < 4; ++suit) {
      view->saluteParticles->Emit(10, {-300.0f + 200.0f * static_cast<float>(suit), 1000.0f},
                                  storage::art::CelebrationArt::kSaluteSuits[static_cast<std::size_t>(suit)]);
    }
  }
};

// Frames while the first deal's 52 cards fly (each table is timed over its first 20 frames).
void BM_FrameDuringFirstDeal(benchmark::State& state) {
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<Table>(false, state.range(0));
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
// Argument: the window's shape (0 portrait, 1 landscape 16:9, 2 landscape 16:10).
BENCHMARK(BM_FrameDuringFirstDeal)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Frames of the dealt table with nothing moving.
void BM_FrameAtRest(benchmark::State& state) {
  Table table(false, state.range(0));
  table.world->Advance(5.0);
  for (auto _ : state) table.world->RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameAtRest)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Frames of the card dance: all 52 dance cards circling figure 4 with salute particles in flight.
void BM_FrameDuringDance(benchmark::State& state) {
  Table table;
  table.world->Advance(5.0);
  table.DanceCircling(4);
  std::int64_t frames = 0;
  for (auto _ : state) {
    table.world->RunFrame(kFrame);
    if (++frames % 45 == 0) table.Burst();
    if (!table.Dance().isCircleAnimate) {
      state.PauseTiming();
      table.world->Advance(1.0);
      table.DanceCircling(4);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_FrameDuringDance)->Unit(benchmark::kMicrosecond);

// The busiest frame, logic and painting together, of the first deal (its first 20 frames, when
// the cards fly and every face is painted afresh) and of the dance (20 frames of circling with
// particles in flight). Each iteration's time is its busiest frame; mean_ms is the average frame.
void BM_DrawnDealBusiestFrame(benchmark::State& state) {
  double total = 0.0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<Table>(true, state.range(0));
    state.ResumeTiming();
    double busiest = 0.0;
    for (int i = 0; i < 20; ++i) {
      const double s = table->Frame();
      busiest = std::max(busiest, s);
      total += s;
      ++frames;
    }
    state.SetIterationTime(busiest);
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
  state.counters["mean_ms"] = frames ? 1000.0 * total / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_DrawnDealBusiestFrame)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The dance's faces are the table's, already painted at this size in play; painting one second
// of the dance first keeps that first painting out of the dance's frames.
void WarmDance(Table& table) {
  for (int i = 0; i < 60; ++i) table.Frame();
}

void BM_DrawnDanceBusiestFrame(benchmark::State& state) {
  Table table(true);
  table.world->Advance(5.0);
  table.DanceCircling(4);
  WarmDance(table);
  double total = 0.0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    double busiest = 0.0;
    for (int i = 0; i < 20; ++i) {
      const double s = table.Frame();
      busiest = std::max(busiest, s);
      total += s;
      ++frames;
    }
    state.SetIterationTime(busiest);
    table.Burst();
    if (table.Dance().workAnimationTime > table::DanceManager::autoStopTime - 1.0f) {
      table.world->Advance(3.0);
      table.DanceCircling(4);
      WarmDance(table);
    }
  }
  state.counters["mean_ms"] = frames ? 1000.0 * total / static_cast<double>(frames) : 0.0;
  state.counters["particles"] = table.view->saluteParticles->AliveCount();
}
BENCHMARK(BM_DrawnDanceBusiestFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
