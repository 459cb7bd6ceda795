#include <SDL_image.h>

#include "SceneFixture.h"

namespace backends::testing {
namespace {

using platform::Color;

Rgba8 PngPixel(SDL_Surface* png, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
  Rgba8 out{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgba);
  return out;
}

class OffscreenRenderTest : public SceneFixture {};

// A rectangle, a sprite image and a text, each checked inside and around its place in the PNG.
TEST_F(OffscreenRenderTest, SceneLandsInThePngWhereEachNodeIs) {
  // Red rect: canvas centre (-300, 600), 400 x 200 -> pixels x 165..465, y 435..585.
  AddNode("Rect", {-300, 600}, {400, 200}).AddComponent<platform::RoundedRect>(Color{1, 0, 0, 1});
  // Blue sprite: centre (300, 600), 400 x 400 -> pixels x 615..915, y 360..660.
  platform::VectorSprite blue;
  blue.size = {1, 1};
  blue.Add(platform::RoundedRectShape{{0, 0, 1, 1}, 0.0f, {Color{0, 0, 1, 1}, {}, {}, 0.0f}});
  world.Sprites().Register("blue", blue);
  AddNode("Image", {300, 600}, {400, 400}).AddComponent<platform::Image>("blue");
  // White text: centre (0, -400), box 1200 x 300 -> pixels x 90..990, y 1147..1372.
  auto* text = AddNode("Label", {0, -400}, {1200, 300}).AddComponent<platform::Text>("HELLO");
  text->SetFontSize(200);

  host.Render();
  const auto png = OutputPath("offscreen_scene.png");
  ASSERT_TRUE(host.SavePng(png));
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  ASSERT_EQ(loaded->w, kWidth);
  ASSERT_EQ(loaded->h, kHeight);

  struct Probe {
    const char* where;
    int x, y;
    Rgba8 expected;
  };
  const Rgba8 red{255, 0, 0, 255}, blueish{0, 0, 255, 255}, black{0, 0, 0, 255};
  const Probe probes[] = {
      {"rect centre", 315, 510, red},       {"rect near its left edge", 167, 437, red},
      {"left of the rect", 160, 510, black}, {"below the rect", 315, 590, black},
      {"image centre", 765, 510, blueish},  {"image corner", 617, 362, blueish},
      {"right of image", 920, 510, black},  {"above image", 765, 355, black},
      {"between them", 540, 510, black},
  };
  for (const auto& probe : probes) {
    EXPECT_EQ(PngPixel(loaded, probe.x, probe.y), probe.expected) << probe.where;
  }
  SDL_FreeSurface(loaded);

  auto isInk = [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  EXPECT_GT(CountPixels(90, 1147, 990, 1372, isInk), 5000) << "the text's letters";
  EXPECT_EQ(CountPixels(0, 1000, kWidth, 1140, isInk), 0) << "nothing above the text box";
  EXPECT_EQ(CountPixels(0, 1380, kWidth, 1500, isInk), 0) << "nothing below the text box";
}

TEST_F(OffscreenRenderTest, RoundedCornersAreAntiAliasedAndOutlineSitsInsideTheEdge) {
  // 400 x 400 canvas -> 300 x 300 pixels from (390, 810); radius 80 -> 60 px; outline 8 -> 6 px.
  auto* rect = AddNode("Card", {0, 0}, {400, 400}).AddComponent<platform::RoundedRect>(Color::White(), 80.0f);
  rect->SetOutline(platform::RoundedRect::Outline{Color{0, 1, 0, 1}, 8.0f});
  host.Render();

  EXPECT_EQ(host.PixelAt(540, 960), (Rgba8{255, 255, 255, 255})) << "fill in the middle";
  EXPECT_EQ(host.PixelAt(540, 812), (Rgba8{0, 255, 0, 255})) << "outline along the top edge";
  EXPECT_EQ(host.PixelAt(540, 820), (Rgba8{255, 255, 255, 255})) << "fill just inside the outline";
  EXPECT_TRUE(IsBlack(host.PixelAt(392, 812))) << "the cut-off corner stays clear";
  // Along the corner's diagonal the edge crosses at 60 - 60/sqrt(2) = 17.6 px from the corner:
  // some pixel there is partly covered, neither background nor full outline colour.
  bool partial = false;
  for (int d = 14; d <= 21; ++d) {
    const Rgba8 p = host.PixelAt(390 + d, 810 + d);
    partial = partial || (p.g > 20 && p.g < 235);
  }
  EXPECT_TRUE(partial) << "the corner's edge is anti-aliased";
}

TEST_F(OffscreenRenderTest, NodeAlphaAndColourTintWhatTheyDraw) {
  auto& node = AddNode("Faded", {0, 0}, {200, 200});
  node.AddComponent<platform::RoundedRect>(Color::White());
  node.SetColor(Color{1, 0, 0, 0.5f});
  host.Render();
  const Rgba8 p = host.PixelAt(540, 960);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_LT(p.g, 3);
  EXPECT_LT(p.b, 3);
}

TEST_F(OffscreenRenderTest, CanvasScaleFollowsAResize) {
  AddNode("Rect", {0, 0}, {720, 720}).AddComponent<platform::RoundedRect>(Color{1, 0, 0, 1});
  host.Resize(540, 960);  // 0.375 px per unit: 270 x 270 px centred at (270, 480)
  host.Render();
  EXPECT_EQ(host.PixelAt(140, 480).r, 255);
  EXPECT_EQ(host.PixelAt(400, 480).r, 255);
  EXPECT_TRUE(IsBlack(host.PixelAt(130, 480)));
  EXPECT_TRUE(IsBlack(host.PixelAt(410, 480)));
  EXPECT_EQ(host.PixelAt(1000, 1900), Rgba8{}) << "outside the screen";
}

}  // namespace
}  // namespace backends::testing
