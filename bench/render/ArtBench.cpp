// Loading the art, and rasterizing it from its SVG files with SDL_image's loader: card faces at the sizes a
// 1920 x 1080 window draws them (a card 146 x 204) and a 1080 x 1920 one (110 x 154), backs at
// 160 x 224, tables at the window's size.
#include <benchmark/benchmark.h>

#include <string>

#include "backends/render/SvgRasterizer.h"
#include "storage/ImageSettings.h"
#include "storage/art/GameArt.h"
#include "storage/art/SvgArt.h"

namespace {

void Run(benchmark::State& state, const std::string& path, int width, int height) {
  const auto picture = storage::art::LoadSvgArt(path);
  if (!picture || !picture->svg) {
    state.SkipWithError(("no picture " + path).c_str());
    return;
  }
  for (auto _ : state) {
    auto bitmap = backends::SvgRasterizer::Rasterize(*picture->svg, width, height);
    benchmark::DoNotOptimize(bitmap.rgba.data());
  }
  // What the picture holds while it waits to be drawn: the document's text.
  state.counters["held_bytes"] = static_cast<double>(picture->svg->content.size());
}

// A face of a set (0 the ace of spades, 1 the ten of hearts, 2 the king of hearts: its court).
constexpr struct {
  int suit;
  int rank0;
} kFaces[] = {{3, 0}, {1, 9}, {1, 12}};

void BM_FaceSvg(benchmark::State& state) {
  const auto& group = storage::ImageSettings::instance().cardFaceGroups.at(static_cast<std::size_t>(state.range(0)));
  const auto card = kFaces[state.range(1)];
  const int width = static_cast<int>(state.range(2));
  Run(state, group.FaceFile(card.suit, card.rank0), width, width * 7 / 5);
}

void BM_BackSvg(benchmark::State& state) {
  const auto& name = storage::ImageSettings::instance().cardbackHiResolurion.at(static_cast<std::size_t>(state.range(0)));
  Run(state, "art/backs/" + name + ".svg", 160, 224);
}

void BM_TableSvg(benchmark::State& state) {
  const auto& images = storage::ImageSettings::instance();
  const bool portrait = state.range(1) != 0;
  const auto& name = (portrait ? images.backgroundPortrait : images.background).at(static_cast<std::size_t>(state.range(0)));
  Run(state, "art/tables/" + name + ".svg", portrait ? 1080 : 1920, portrait ? 1920 : 1080);
}

// Reading every picture the image settings name (the 156 faces among them) into a registry, as
// the game does while its loading screen shows.
void BM_RegisterGameArt(benchmark::State& state) {
  const auto& images = storage::ImageSettings::instance();
  for (auto _ : state) {
    platform::SpriteRegistry sprites;
    benchmark::DoNotOptimize(storage::art::RegisterGameArt(sprites, images));
  }
}

BENCHMARK(BM_RegisterGameArt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceSvg)->ArgsProduct({{0, 1, 2}, {0, 1, 2}, {146, 110}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackSvg)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableSvg)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
