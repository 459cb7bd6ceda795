// What one line of a play script costs the driver of the whole game: a drag the rules refuse
// against a tap, each played with the pointer until the table is still again. A refused drag is
// the line a careless or hostile script repeats most cheaply, so it should cost what a tap does.
// Each reports lines per second (items_per_second): a tap, a move, wait 0. Run the Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessGame.h"
#include "solver/Move.h"

namespace {

// Deal 1: the six of spades on column 1 can't go onto the nine of clubs on column 2.
const solver::Move kRefusedDrag{solver::Place::Column(0), solver::Place::Column(1), 1};

void BM_RefusedDrag(benchmark::State& state) {
  HeadlessGame game(1);
  std::string error;
  for (auto _ : state) {
    if (game.driver->Drag(kRefusedDrag, &error)) state.SkipWithError("the drag was taken");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RefusedDrag)->Unit(benchmark::kMicrosecond);

// The tap sends the six of spades to a free cell; the undo that brings it back is not timed.
void BM_Tap(benchmark::State& state) {
  HeadlessGame game(1);
  for (auto _ : state) {
    if (!game.driver->Tap(solver::Place::Column(0))) state.SkipWithError("no card to tap");
    state.PauseTiming();
    game.driver->Undo();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Tap)->Unit(benchmark::kMicrosecond);

// The line "1 a 1": the six of spades dragged to a free cell; the undo is not timed.
void BM_Move(benchmark::State& state) {
  HeadlessGame game(1);
  const solver::Move toCell{solver::Place::Column(0), solver::Place::Cell(0), 1};
  std::string error;
  for (auto _ : state) {
    if (!game.driver->Drag(toCell, &error)) state.SkipWithError(error.c_str());
    state.PauseTiming();
    game.driver->Undo();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Move)->Unit(benchmark::kMicrosecond);

// The line "wait 0" on a still table: it asks for no time, so it should cost no frame.
void BM_WaitZero(benchmark::State& state) {
  HeadlessGame game(1);
  for (auto _ : state) game.driver->Wait(0.0);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WaitZero)->Unit(benchmark::kMicrosecond);

// A tap on a card with nowhere to go (the free cells full): it shakes.
void BM_RefusedTap(benchmark::State& state) {
  HeadlessGame game(1);
  for (int column = 0; column < 4; ++column) game.driver->Tap(solver::Place::Column(column));
  for (auto _ : state) game.driver->Tap(solver::Place::Column(4));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RefusedTap)->Unit(benchmark::kMicrosecond);

}  // namespace
