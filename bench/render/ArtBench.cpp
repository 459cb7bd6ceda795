// Rasterizing the art: the card faces, backs and tables as the shape rasterizer drew them, against
// the SVG files drawn by SDL_image's loader, at the sizes a 1920 x 1080 window draws them (a card
// 146 x 204) and a 1080 x 1920 one (110 x 154).
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "backends/render/FontLibrary.h"
#include "backends/render/SvgRasterizer.h"
#include "backends/render/VectorRasterizer.h"
#include "storage/ImageSettings.h"
#include "storage/art/CardBackArt.h"
#include "storage/art/CardFaceArt.h"
#include "storage/art/SvgArt.h"
#include "storage/art/TableArt.h"

namespace {

// The shapes as the shape rasterizer drew them: a pool of light was 28 stacked ellipses of 5%.
platform::VectorSprite AsShapesWere(platform::VectorSprite sprite) {
  platform::VectorSprite out;
  out.size = sprite.size;
  for (auto& shape : sprite.shapes) {
    const auto* e = std::get_if<platform::EllipseShape>(&shape);
    if (e == nullptr || !e->paint.radial) {
      out.Add(std::move(shape));
      continue;
    }
    for (int k = 0; k < 28; ++k) {
      const float f = 1.0f - static_cast<float>(k) / 28;
      platform::ShapePaint paint;
      paint.fill = e->paint.radial->centre.WithAlpha(0.05f);
      out.Add(platform::EllipseShape{e->center, {e->radii.x * f, e->radii.y * f}, paint});
    }
  }
  return out;
}

struct Picture {
  platform::VectorSprite shapes;
  platform::VectorSprite svg;
  int width;
  int height;
};

Picture Back(int k) {
  const std::string name = storage::ImageSettings::instance().cardbackHiResolurion.at(static_cast<std::size_t>(k));
  return {*storage::art::CardBack(name), *storage::art::LoadSvgArt("art/backs/" + name + ".svg"), 160, 224};
}

Picture Table(int k, bool portrait) {
  const auto& images = storage::ImageSettings::instance();
  const std::string name = (portrait ? images.backgroundPortrait : images.background).at(static_cast<std::size_t>(k));
  return {AsShapesWere(*storage::art::TableBackground(name)), *storage::art::LoadSvgArt("art/tables/" + name + ".svg"),
          portrait ? 1080 : 1920, portrait ? 1920 : 1080};
}

void Run(benchmark::State& state, const Picture& picture, bool svg) {
  const backends::VectorRasterizer shapes(nullptr);
  for (auto _ : state) {
    auto bitmap = svg ? backends::SvgRasterizer::Rasterize(*picture.svg.svg, picture.width, picture.height)
                      : shapes.Rasterize(picture.shapes, picture.width, picture.height);
    benchmark::DoNotOptimize(bitmap.rgba.data());
  }
}

void BM_BackShapes(benchmark::State& state) { Run(state, Back(static_cast<int>(state.range(0))), false); }
void BM_BackSvg(benchmark::State& state) { Run(state, Back(static_cast<int>(state.range(0))), true); }
void BM_TableShapes(benchmark::State& state) {
  Run(state, Table(static_cast<int>(state.range(0)), state.range(1) != 0), false);
}
void BM_TableSvg(benchmark::State& state) { Run(state, Table(static_cast<int>(state.range(0)), state.range(1) != 0), true); }

// A face of a set (0 the ace of spades, 1 the ten of hearts, 2 the king of hearts: its court).
constexpr struct {
  int suit;
  int rank0;
} kFaces[] = {{3, 0}, {1, 9}, {1, 12}};

void Face(benchmark::State& state, bool svg) {
  const auto& group = storage::ImageSettings::instance().cardFaceGroups.at(static_cast<std::size_t>(state.range(0)));
  const auto card = kFaces[state.range(1)];
  const int width = static_cast<int>(state.range(2));
  const int height = width * 7 / 5;
  static backends::FontLibrary fonts;
  const backends::VectorRasterizer shapes(&fonts);
  platform::SpriteRegistry parts;
  storage::art::RegisterFaceSet(parts, group);
  const platform::VectorSprite drawn = storage::art::ComposeCardFace(parts, group, card.suit, card.rank0);
  const auto file = storage::art::LoadSvgArt(group.FaceFile(card.suit, card.rank0));
  if (!file) {
    state.SkipWithError("no face file");
    return;
  }
  for (auto _ : state) {
    auto bitmap = svg ? backends::SvgRasterizer::Rasterize(*file->svg, width, height) : shapes.Rasterize(drawn, width, height);
    benchmark::DoNotOptimize(bitmap.rgba.data());
  }
  // What the picture holds while it waits to be drawn: the document's text, or the shapes.
  state.counters["held_bytes"] = svg ? static_cast<double>(file->svg->content.size())
                                     : static_cast<double>(drawn.shapes.size() * sizeof(platform::Shape));
}

void BM_FaceShapes(benchmark::State& state) { Face(state, false); }
void BM_FaceSvg(benchmark::State& state) { Face(state, true); }

BENCHMARK(BM_FaceShapes)->ArgsProduct({{0, 1, 2}, {0, 1, 2}, {146, 110}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceSvg)->ArgsProduct({{0, 1, 2}, {0, 1, 2}, {146, 110}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackShapes)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackSvg)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableShapes)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableSvg)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
