#include <benchmark/benchmark.h>

#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "platform/world/Behaviour.h"
#include "platform/world/World.h"

namespace {

using namespace platform;

// Nudges its node a little every frame, the way a card view follows its target.
class Wobble : public Behaviour {
 public:
  void Update() override {
    Vec3 p = GetNode().LocalPosition();
    p.x += static_cast<float>(GetTime().deltaTime);
    GetNode().SetLocalPosition(p);
  }
  void FixedUpdate() override { ++fixedSteps; }
  int fixedSteps = 0;
};

// A table-like scene: 8 columns of cards, nested the way cards lie on each other, plus a HUD
// row; 300 nodes in all, 60 of them with a behaviour.
void BuildScene(World& world) {
  Node& root = world.Root();
  int made = 0;
  int behaviours = 0;
  Node* hud = root.CreateChild("HUD");
  hud->SetLocalPosition(0, 1200);
  for (int i = 0; i < 20; ++i, ++made) {
    Node* label = hud->CreateChild("Label");
    label->SetSize(200, 60);
    label->SetLocalPosition(-700.0f + 70.0f * i, 0);
    label->AddComponent<Text>("Moves: 12");
  }
  for (int column = 0; made < 299; ++column) {
    Node* parent = root.CreateChild("Column");
    parent->SetLocalPosition(-630.0f + 180.0f * (column % 8), 600.0f - 40.0f * (column / 8));
    parent->SetSize(160, 230);
    parent->AddComponent<Image>("slot");
    ++made;
    for (int depth = 0; depth < 12 && made < 299; ++depth, ++made) {
      Node* card = parent->CreateChild("Card");
      card->SetLocalPosition(0, -100);
      card->SetSize(160, 230);
      card->AddComponent<Image>("card");
      if (behaviours < 60) {
        card->AddComponent<Wobble>();
        ++behaviours;
      }
      parent = card;
    }
  }
}

void BM_Frame300Nodes60Behaviours(benchmark::State& state) {
  World world;
  BuildScene(world);
  world.RunFrame(1.0 / 60.0);
  for (auto _ : state) {
    world.RunFrame(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame300Nodes60Behaviours);

void BM_FrameWithDrawList(benchmark::State& state) {
  World world;
  BuildScene(world);
  std::vector<DrawItem> items;
  for (auto _ : state) {
    world.RunFrame(1.0 / 60.0);
    items.clear();
    world.CollectDrawItems(items);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_FrameWithDrawList);

void BM_HitTest(benchmark::State& state) {
  World world;
  BuildScene(world);
  // The bottom card of a column: the walk visits nearly every node before it is found.
  const Vec2 point{-630.0f, 600.0f - 100.0f * 12};
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.Events().HitTest(point));
  }
}
BENCHMARK(BM_HitTest);

void BM_HitTestMiss(benchmark::State& state) {
  World world;
  BuildScene(world);
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.Events().HitTest({5000.0f, 5000.0f}));
  }
}
BENCHMARK(BM_HitTestMiss);

}  // namespace
