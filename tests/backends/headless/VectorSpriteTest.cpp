#include <chrono>
#include <thread>

#include "SceneFixture.h"

namespace backends::testing {
namespace {

using platform::Color;

// Left half white, right half transparent: one vertical edge through the middle.
platform::VectorSprite HalfWhite() {
  platform::VectorSprite s;
  s.size = {10, 10};
  s.Add(platform::PolygonShape{{{0, 0}, {5, 0}, {5, 10}, {0, 10}}, {Color::White(), {}, {}, 0.0f}});
  return s;
}

class VectorSpriteTest : public SceneFixture {
 protected:
  VectorSpriteTest() {
    world.Sprites().Register("half", HalfWhite());
    node = &AddNode("Sprite", {0, 0}, {80, 80});  // 60 x 60 px
    node->AddComponent<platform::Image>("half");
  }

  // Pixels of one row across the sprite whose value is neither clear nor full.
  int BlurredAcross(int y, int x0, int x1) const {
    return CountPixels(x0, y, x1, y + 1, [](Rgba8 p) { return p.r > 10 && p.r < 245; });
  }

  platform::Node* node = nullptr;
};

TEST_F(VectorSpriteTest, EachSizeIsRasterizedAtItsOwnPixelsAndStaysSharp) {
  host.Render();
  EXPECT_EQ(host.GetRenderer().LastFrame().spritesRasterized, 1);
  EXPECT_EQ(host.PixelAt(515, 960).r, 255);
  EXPECT_TRUE(IsBlack(host.PixelAt(565, 960)));

  // Ten times bigger: 600 x 600 px from x 240; the edge at x 540.
  node->SetLocalScale(10.0f);
  host.Render();
  EXPECT_EQ(host.GetRenderer().LastFrame().spritesRasterized, 1) << "a new rasterization for the new size";
  EXPECT_EQ(host.PixelAt(538, 960).r, 255);
  EXPECT_TRUE(IsBlack(host.PixelAt(541, 960)));
  // An upscaled 60 px texture would smear the edge over ~10 pixels.
  EXPECT_LE(BlurredAcross(960, 240, 840), 1);

  // Back at the first size: served from the cache.
  node->SetLocalScale(1.0f);
  host.Render();
  EXPECT_EQ(host.GetRenderer().LastFrame().spritesRasterized, 0);
}

// Waits (at most 2 s) for the worker to hand something back, then runs a frame, which takes it.
bool TakeFromWorker(platform::World& world) {
  for (int i = 0; i < 400 && world.GetDispatcher().Pending() == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (world.GetDispatcher().Pending() == 0) return false;
  world.RunFrame(1.0 / 60);
  return true;
}

// With the worker on (as in the window), a sprite drawn for the first time is made off the
// frame: the frame that needs it is held back, the target keeping the last frame drawn, until
// the worker hands the sprite back through the dispatcher. A new size of a sprite already made
// then stands in stretched from the nearest size while the worker makes it; the frame
// rasterizes nothing itself, and the exact size shows as sharp as one made in the frame.
TEST_F(VectorSpriteTest, OffTheFrameSpritesAreMadeByTheWorker) {
  node->SetActive(false);
  host.Render();
  host.GetRenderer().RasterizeOffThread(&world.GetDispatcher());
  node->SetActive(true);
  EXPECT_FALSE(host.GetRenderer().Draw(world)) << "the frame waits for the sprite's first size";
  EXPECT_TRUE(IsBlack(host.PixelAt(515, 960))) << "the last frame stays";
  ASSERT_TRUE(TakeFromWorker(world)) << "the worker handed nothing back within 2 s";
  ASSERT_TRUE(host.GetRenderer().NeedsDraw(world));
  EXPECT_TRUE(host.GetRenderer().Draw(world));
  host.Render();
  EXPECT_EQ(host.GetRenderer().LastFrame().spritesRasterized, 0);
  EXPECT_EQ(host.PixelAt(515, 960).r, 255);

  node->SetLocalScale(10.0f);
  host.Render();
  EXPECT_EQ(host.GetRenderer().LastFrame().spritesRasterized, 0);
  EXPECT_GT(BlurredAcross(960, 240, 840), 1) << "the 60 px texture stands in, stretched";
  EXPECT_TRUE(host.GetRenderer().NeedsDraw(world)) << "a stand-in is repainted";

  ASSERT_TRUE(TakeFromWorker(world)) << "the worker handed nothing back within 2 s";
  ASSERT_TRUE(host.GetRenderer().NeedsDraw(world));
  host.Render();
  EXPECT_EQ(host.GetRenderer().LastFrame().spritesRasterized, 0);
  EXPECT_EQ(host.PixelAt(538, 960).r, 255);
  EXPECT_TRUE(IsBlack(host.PixelAt(541, 960)));
  EXPECT_LE(BlurredAcross(960, 240, 840), 1);
  EXPECT_FALSE(host.GetRenderer().NeedsDraw(world)) << "the exact size is final";
  host.GetRenderer().RasterizeOffThread(nullptr);
}

// The cards of one picture may each need a pixel more or less: a held frame gets every size it
// waits for, not only the last one asked.
TEST_F(VectorSpriteTest, AHeldFrameGetsEverySizeOfASpriteItNeeds) {
  auto& bigger = AddNode("Bigger", {0, 400}, {160, 160});
  bigger.AddComponent<platform::Image>("half");
  node->SetActive(false);
  bigger.SetActive(false);
  host.Render();
  host.GetRenderer().RasterizeOffThread(&world.GetDispatcher());
  node->SetActive(true);
  bigger.SetActive(true);
  EXPECT_FALSE(host.GetRenderer().Draw(world));
  for (int i = 0; i < 400 && world.GetDispatcher().Pending() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(world.GetDispatcher().Pending(), 2u) << "both sizes made within 2 s";
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(host.GetRenderer().Draw(world));
  EXPECT_EQ(host.GetRenderer().LastFrame().spritesRasterized, 0);
  host.GetRenderer().RasterizeOffThread(nullptr);
}

// What an opaque rect over the whole screen hides (the table under the loading screen) holds no
// frame back, and its pictures are made meanwhile: when the cover goes they are there.
TEST_F(VectorSpriteTest, PicturesUnderAWholeScreenCoverAreMadeWithoutHoldingTheFrame) {
  auto& cover = AddNode("Cover", {0, 0}, world.CanvasSize());
  cover.AddComponent<platform::RoundedRect>(Color{0, 0, 1, 1});
  node->SetActive(false);
  cover.SetActive(false);
  host.Render();
  host.GetRenderer().RasterizeOffThread(&world.GetDispatcher());
  node->SetActive(true);
  cover.SetActive(true);
  EXPECT_TRUE(host.GetRenderer().Draw(world)) << "the cover is drawn at once";
  host.Render();
  EXPECT_EQ(host.PixelAt(515, 960), (Rgba8{0, 0, 255, 255}));
  ASSERT_TRUE(TakeFromWorker(world)) << "the hidden picture was not asked of the worker";
  cover.SetActive(false);
  EXPECT_TRUE(host.GetRenderer().Draw(world)) << "the picture is there: nothing to wait for";
  EXPECT_EQ(host.GetRenderer().LastFrame().spritesRasterized, 0);
  host.Render();
  EXPECT_EQ(host.PixelAt(515, 960).r, 255);
  host.GetRenderer().RasterizeOffThread(nullptr);
}

// A worker slower than the hold never hides a change for longer: past it the frame makes the
// sprite itself.
TEST_F(VectorSpriteTest, AFrameIsHeldNoLongerThanTheHold) {
  node->SetActive(false);
  host.Render();
  host.GetRenderer().RasterizeOffThread(&world.GetDispatcher());
  node->SetActive(true);
  EXPECT_FALSE(host.GetRenderer().Draw(world));
  // Time passes with nothing taken from the worker (its result, if any, waits in the dispatcher).
  world.GetTime().realtimeSinceStartup += Renderer::kHoldSeconds / 2;
  EXPECT_FALSE(host.GetRenderer().Draw(world)) << "still within the hold";
  world.GetTime().realtimeSinceStartup += Renderer::kHoldSeconds;
  EXPECT_TRUE(host.GetRenderer().Draw(world));
  EXPECT_EQ(host.GetRenderer().LastFrame().spritesRasterized, 1);
  host.Render();
  EXPECT_EQ(host.PixelAt(515, 960).r, 255);
  host.GetRenderer().RasterizeOffThread(nullptr);
}

TEST_F(VectorSpriteTest, ReRegisteringASpriteRedrawsIt) {
  host.Render();
  platform::VectorSprite red;
  red.Add(platform::RoundedRectShape{{0, 0, 1, 1}, 0.0f, {Color{1, 0, 0, 1}, {}, {}, 0.0f}});
  world.Sprites().Register("half", red);
  host.Render();
  EXPECT_EQ(host.PixelAt(565, 960), (Rgba8{255, 0, 0, 255}));
}

TEST_F(VectorSpriteTest, PreserveAspectFitsTheSpriteInsideTheRect) {
  platform::VectorSprite wide;
  wide.size = {2, 1};
  wide.Add(platform::RoundedRectShape{{0, 0, 2, 1}, 0.0f, {Color::White(), {}, {}, 0.0f}});
  world.Sprites().Register("wide", wide);
  auto& fitted = AddNode("Fitted", {0, 400}, {400, 400});  // 300 x 300 px box centred at (540, 660)
  fitted.AddComponent<platform::Image>("wide")->SetPreserveAspect(true);
  host.Render();
  EXPECT_EQ(host.PixelAt(540, 660).r, 255);
  EXPECT_EQ(host.PixelAt(540, 590).r, 255) << "inside the 300 x 150 band";
  EXPECT_TRUE(IsBlack(host.PixelAt(540, 530))) << "above the band, inside the node's rect";
}

TEST_F(VectorSpriteTest, MissingSpriteDrawsNothing) {
  node->GetComponent<platform::Image>()->SetSprite("nothing-by-this-name");
  host.Render();
  EXPECT_TRUE(IsBlack(host.PixelAt(515, 960)));
}

}  // namespace
}  // namespace backends::testing
