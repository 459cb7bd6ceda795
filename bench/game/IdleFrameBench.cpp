// What the window host spends on a frame of the dealt game at rest: the frame's logic and the
// check that finds nothing new to paint, against the same frame painted as every frame was
// before (the present itself not counted). Run the Release build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "HeadlessGame.h"

namespace {

// Runs frames until the picture has held still for a second of frames (the winnability check of
// the dealt table finishes on its worker thread meanwhile); false when it never does.
bool HoldStill(HeadlessGame& game) {
  backends::Renderer& renderer = game.host->GetRenderer();
  for (int quiet = 0, frames = 0; frames < 3000; ++frames) {
    game.world->RunFrame(1.0 / 15);
    if (!renderer.NeedsDraw(*game.world)) {
      if (++quiet == 15) return true;
      continue;
    }
    renderer.Draw(*game.world);
    quiet = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

void BM_IdleFrameUnchanged(benchmark::State& state) {
  HeadlessGame game(617);
  if (!HoldStill(game)) state.SkipWithError("the dealt table never held still");
  bool painted = false;
  for (auto _ : state) {
    game.world->RunFrame(1.0 / 15);
    painted |= game.host->GetRenderer().NeedsDraw(*game.world);
  }
  if (painted) state.SkipWithError("an idle table asked to be painted");
}
BENCHMARK(BM_IdleFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_IdleFramePainted(benchmark::State& state) {
  HeadlessGame game(617);
  if (!HoldStill(game)) state.SkipWithError("the dealt table never held still");
  for (auto _ : state) {
    game.world->RunFrame(1.0 / 15);
    game.host->GetRenderer().Draw(*game.world);
  }
}
BENCHMARK(BM_IdleFramePainted)->Unit(benchmark::kMicrosecond);

}  // namespace
