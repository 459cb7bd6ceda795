#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/FreeCellDeals.h"
#include "engine/Solitaire.h"
#include "platform/world/World.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableScene.h"

namespace {

// Deal 617 dealt on the real table, its locks set, and the engine reading it.
struct DealtTable {
  platform::World world;
  table::SolitaireStageViewHelperClass* view = &table::TableScene::Build(world.Root());
  SolitaireEngine::Solitaire engine{SolitaireEngine::FreeCellDeals::GetDeal(617), std::nullopt, view};

  DealtTable() {
    const auto ids = engine.GetStackHolderId();
    view->Init(ids.NULL_CARD, ids.DECK_STACK_HOLDER,
               {ids.FOUNDATION_STACK_HOLDER.begin(), ids.FOUNDATION_STACK_HOLDER.end()},
               {ids.TABLEAU_STACK_HOLDER.begin(), ids.TABLEAU_STACK_HOLDER.end()}, engine.GetStartingCards(),
               {std::vector<std::string>(8, "1")});
    for (auto* cell : view->freeCellStacks) cell->GetNode().SetActive(true);
    world.Advance(5.0);
    view->HighLightColumns();
  }
  std::vector<int> Tops() const {
    std::vector<int> tops;
    for (auto* slot : view->tableuStacks) tops.push_back(slot->getChildestCard()->Id());
    return tops;
  }
};

// One press of the hint button.
void BM_Hint(benchmark::State& state) {
  DealtTable table;
  for (auto _ : state) benchmark::DoNotOptimize(table.engine.GetHints());
}
BENCHMARK(BM_Hint)->Unit(benchmark::kMicrosecond);

// One drop: every column top and free cell tried as a target, as a release over the table can.
void BM_DropOverEveryTarget(benchmark::State& state) {
  DealtTable table;
  const auto tops = table.Tops();
  const int moving = tops.front();
  for (auto _ : state) {
    int legal = 0;
    for (int target : tops) legal += table.engine.CanAttach(moving, target) ? 1 : 0;
    for (int cell : table::SolitaireStageViewHelperClass::kFreeCellIds) legal += table.engine.CanAttach(moving, cell) ? 1 : 0;
    benchmark::DoNotOptimize(legal);
  }
}
BENCHMARK(BM_DropOverEveryTarget)->Unit(benchmark::kMicrosecond);

// One tap on each column top in turn.
void BM_Tap(benchmark::State& state) {
  DealtTable table;
  const auto tops = table.Tops();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table.engine.GetBetterPlace(tops[next]));
    next = (next + 1) % tops.size();
  }
}
BENCHMARK(BM_Tap)->Unit(benchmark::kMicrosecond);

}  // namespace
