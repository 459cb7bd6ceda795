#include <benchmark/benchmark.h>

#include <string>

#include "backends/headless/HeadlessHost.h"
#include "backends/render/VectorRasterizer.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/ImageSettings.h"
#include "storage/art/SvgArt.h"

namespace {

using platform::Color;

// A card face as the game draws it: the ten of hearts of the first face set, from its SVG file.
platform::VectorSprite CardFace() {
  const auto& group = storage::ImageSettings::instance().cardFaceGroups.at(0);
  auto face = storage::art::LoadSvgArt(group.FaceFile(1, 9));
  return face ? *face : platform::VectorSprite{};
}

// About 300 nodes: 12 pile outlines and 96 cards, each card a body with a face image and a label.
void BuildTable(platform::World& world) {
  world.Sprites().Register("face", CardFace());
  auto& root = world.Root();
  for (int i = 0; i < 12; ++i) {
    auto* pile = root.CreateChild("Pile" + std::to_string(i));
    pile->SetLocalPosition(-600.0f + 170.0f * static_cast<float>(i % 8), 1000.0f - 300.0f * static_cast<float>(i / 8));
    pile->SetSize(160, 224);
    auto* r = pile->AddComponent<platform::RoundedRect>(Color::White().WithAlpha(0.1f), 12.0f);
    r->SetOutline(platform::RoundedRect::Outline{Color::White().WithAlpha(0.4f), 3.0f});
  }
  for (int i = 0; i < 96; ++i) {
    auto* card = root.CreateChild("Card" + std::to_string(i));
    card->SetLocalPosition(-600.0f + 170.0f * static_cast<float>(i % 8), 500.0f - 100.0f * static_cast<float>(i / 8));
    card->SetSize(160, 224);
    card->AddComponent<platform::RoundedRect>(Color::FromHex(0x202020, 0.3f), 12.0f);
    auto* face = card->CreateChild("Face");
    face->SetSize(156, 220);
    face->AddComponent<platform::Image>("face");
    auto* label = card->CreateChild("Label");
    label->SetSize(150, 40);
    label->SetLocalPosition(0, 80);
    label->AddComponent<platform::Text>("<color=#c01010>" + std::to_string(i % 13 + 1) + "</color> of hearts")
        ->SetFontSize(28);
  }
}

// One steady frame: the scene is drawn from warm caches, as in play.
void BM_RenderFrame(benchmark::State& state) {
  platform::World world;
  backends::HeadlessHost host(world, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  BuildTable(world);
  host.Render();
  for (auto _ : state) host.Render();
  state.counters["items"] = host.GetRenderer().LastFrame().items;
}
BENCHMARK(BM_RenderFrame)->Args({1080, 1920})->Args({720, 1280})->Args({1440, 2560})->Unit(benchmark::kMillisecond);

// The first frame after a resize: every sprite, corner and text texture made afresh.
void BM_RenderFrameCold(benchmark::State& state) {
  platform::World world;
  backends::HeadlessHost host(world, 1080, 1920);
  BuildTable(world);
  for (auto _ : state) {
    host.GetRenderer().ClearCaches();
    host.Render();
  }
}
BENCHMARK(BM_RenderFrameCold)->Unit(benchmark::kMillisecond);

// One card face rasterized at a phone's card size.
void BM_RasterizeCard(benchmark::State& state) {
  const backends::VectorRasterizer rasterizer{};
  const auto face = CardFace();
  for (auto _ : state) benchmark::DoNotOptimize(rasterizer.Rasterize(face, 117, 165));
}
BENCHMARK(BM_RasterizeCard)->Unit(benchmark::kMicrosecond);

}  // namespace
