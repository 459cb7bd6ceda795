/*
 * Checks shape masks by their coverage and painted sprites by single pixels read back from a
 * bitmap. The mask tests compare summed coverage with areas known from geometry, while the sprite
 * tests build a small sprite, rasterize it at a chosen pixel size and look at points where one
 * shape, colour or gap must show. The last test goes through the whole scene renderer instead, to
 * see that rects of equal size keep separate colours.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "backends/render/Coverage.h"
#include "backends/render/VectorRasterizer.h"
#include "SceneFixture.h"

namespace backends::testing {
namespace {

using platform::Color;
using platform::Vec2;

// Coverage is a fraction from 0 to 1 for each pixel, so the sum is the shape's area in square
// pixels, with edge pixels counted in part.
float Area(const Mask& m) {
  float sum = 0.0f;
  for (float c : m.coverage) sum += c;
  return sum;
}

// The summed coverage of each shape matches its true area, which a mask that is off by a pixel
// ring, or that doesn't anti-alias, fails.
TEST(CoverageTest, MasksCoverTheShapesArea) {
  struct Case {
    const char* shape;
    Mask mask;
    float area;
  };
  const float pi = std::numbers::pi_v<float>;
  // Rounding a box's corners takes (4 - pi) r² off it: 2000 - 85.8 = 1914.2 for radius 10.
  // Outlines lie inside the shape, so width 3 leaves a 44 x 34 hole in the 50 x 40 box, and width
  // 4 leaves a hole of radius 16 in the ring. The clipped box is 20 x 20, but only its 10 x 10
  // quarter lies on the mask.
  const Case cases[] = {
      {"square on pixel edges", PolygonMask({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 64, 64), 400.0f},
      {"square off pixel edges", PolygonMask({{10.5f, 10.25f}, {30.5f, 10.25f}, {30.5f, 30.25f}, {10.5f, 30.25f}}, 64, 64), 400.0f},
      {"triangle", PolygonMask({{0, 0}, {40, 0}, {0, 30}}, 64, 64), 600.0f},
      {"concave L", PolygonMask({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 64, 64), 300.0f},
      {"circle", EllipseMask({32, 32}, {20, 20}, 64, 64), pi * 400.0f},
      {"ellipse", EllipseMask({32, 32}, {25, 10}, 64, 64), pi * 250.0f},
      {"rounded box", RoundedBoxMask({4, 4, 54, 44}, 10, 64, 64), 50.0f * 40.0f - (4.0f - pi) * 100.0f},
      {"box outline", RoundedBoxOutlineMask({4, 4, 54, 44}, 0, 3, 64, 64), 50.0f * 40.0f - 44.0f * 34.0f},
      {"ring", EllipseOutlineMask({32, 32}, {20, 20}, 4, 64, 64), pi * (400.0f - 256.0f)},
      {"clipped at the edge", RoundedBoxMask({-10, -10, 10, 10}, 0, 64, 64), 100.0f},
  };
  // For the 400 px squares the tolerance is 4.5, while a mask one pixel too large on each side
  // would be off by 22² - 20² = 84.
  for (const auto& c : cases) EXPECT_NEAR(Area(c.mask), c.area, c.area * 0.01f + 0.5f) << c.shape;
}

TEST(CoverageTest, EdgeThroughAPixelMiddleCoversHalfOfIt) {
  const Mask m = PolygonMask({{0, 0}, {5.5f, 0}, {5.5f, 4}, {0, 4}}, 16, 16);
  EXPECT_FLOAT_EQ(m.At(4, 1), 1.0f);
  EXPECT_NEAR(m.At(5, 1), 0.5f, 1e-4);
  // Asks for the same coverage at one point, the centre of pixel (5, 1), which lies exactly on the
  // box's right edge.
  EXPECT_NEAR(RoundedBoxCoverage(5.5f, 1.5f, {0, 0, 5.5f, 4}, 0), 0.5f, 1e-4);
}

class SpritePaintTest : public ::testing::Test {
 protected:
  // The width and height are in bitmap pixels, not sprite units. Each call uses a new rasterizer,
  // so only the fonts are shared between paints.
  platform::Bitmap Paint(const platform::VectorSprite& s, int w, int h) {
    return VectorRasterizer(&fonts).Rasterize(s, w, h);
  }
  // Rows follow each other with four bytes a pixel: in a bitmap 10 wide, pixel (5, 50) starts at
  // byte (50 * 10 + 5) * 4 = 2020. The position must lie inside the bitmap, as nothing here checks
  // it.
  static Rgba8 At(const platform::Bitmap& b, int x, int y) {
    const auto* p = &b.rgba[static_cast<std::size_t>((y * b.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
  }
  FontLibrary fonts;
};

TEST_F(SpritePaintTest, GradientRunsFromTopColourToBottomColour) {
  platform::VectorSprite s;
  platform::ShapePaint paint;
  paint.gradient = platform::VerticalGradient{Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
  s.Add(platform::RoundedRectShape{{0, 0, 1, 1}, 0, paint});
  const auto b = Paint(s, 10, 100);
  EXPECT_GT(At(b, 5, 0).r, 250);
  EXPECT_LT(At(b, 5, 0).b, 5);
  // The middle of row 50 is 50.5 % of the way down, which gives red about 126 and blue about 129,
  // both within the tolerance.
  EXPECT_NEAR(At(b, 5, 50).r, 125, 4);
  EXPECT_NEAR(At(b, 5, 50).b, 130, 4);
  EXPECT_GT(At(b, 5, 99).b, 250);
}

TEST_F(SpritePaintTest, OutlineOnlyShapeLeavesItsInsideClearAndShapesStackInOrder) {
  platform::VectorSprite s;
  s.size = {100, 100};
  s.Add(platform::EllipseShape{{50, 50}, {50, 50}, {Color{0, 1, 0, 1}, {}, {}, 0}});
  platform::ShapePaint ring;
  ring.outline = Color{1, 0, 0, 1};
  ring.outlineWidth = 10;
  s.Add(platform::RoundedRectShape{{0, 0, 100, 100}, 0, ring});
  const auto b = Paint(s, 100, 100);
  EXPECT_EQ(At(b, 50, 50), (Rgba8{0, 255, 0, 255})) << "the ellipse shows through the outline's inside";
  EXPECT_EQ(At(b, 50, 3), (Rgba8{255, 0, 0, 255})) << "the later outline is painted over the ellipse";
  EXPECT_EQ(At(b, 3, 50), (Rgba8{255, 0, 0, 255}));
  // This pixel is past the 10 px outline but about 53 px from the centre, so the ellipse of radius
  // 50 doesn't reach it either.
  EXPECT_EQ(At(b, 12, 12).a, 0) << "outside the ellipse, inside the outline";
}

TEST_F(SpritePaintTest, TextShapeInksOnlyItsBoxInItsColour) {
  platform::VectorSprite s;
  s.size = {100, 100};
  platform::TextShape t;
  t.box = {0, 0, 50, 30};
  t.text = "A";
  t.size = 28;
  t.color = Color{0, 0, 1, 1};
  t.hAlign = platform::HAlign::Left;
  t.vAlign = platform::VAlign::Top;
  s.Add(t);
  const auto b = Paint(s, 200, 200);  // twice the sprite's units
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Rgba8 p = At(b, x, y);
      // Pixels less than half opaque are ignored, so a faint edge counts neither as ink nor as
      // spill. The 50 x 30 box is 100 x 60 px at this scale.
      if (p.a < 128) continue;
      EXPECT_EQ(p.b, 255);
      ((x < 100 && y < 60) ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

// Rects of one size share their corner texture; each must still get its own colour.
TEST_F(SceneFixture, RectsSharingCornerTexturesKeepTheirOwnColours) {
  const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (int i = 0; i < 3; ++i) {
    AddNode("R", {-400.0f + 400.0f * static_cast<float>(i), 0}, {200, 200})
        .AddComponent<platform::RoundedRect>(colours[i], 40.0f);
  }
  host.Render();
  for (int i = 0; i < 3; ++i) {
    // Rect i spans 150 px from x = 165 + 300 i; a pixel well inside its top-left corner bend.
    const Rgba8 p = host.PixelAt(165 + 300 * i + 12, 885 + 12);
    // The 40-unit radius is 30 px, and this pixel is about 25 px from the arc's centre: in the
    // corner's square, yet clear of its soft edge, so the colour can be compared exactly.
    EXPECT_EQ(p, (Rgba8{static_cast<std::uint8_t>(255 * colours[i].r), static_cast<std::uint8_t>(255 * colours[i].g),
                        static_cast<std::uint8_t>(255 * colours[i].b), 255}))
        << i;
  }
}

}  // namespace
}  // namespace backends::testing
