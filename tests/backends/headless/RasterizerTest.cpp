/*
 * Checks painted vector shapes by reading single pixels back. The sprite tests rasterize straight
 * into a bitmap and index its bytes, with no scene involved. The last test goes through the scene
 * instead: its nodes must exist before host.Render(), and PixelAt then reads that frame.
 */
#include <gtest/gtest.h>

#include "backends/render/VectorRasterizer.h"
#include "SceneFixture.h"

namespace backends::testing {
namespace {

using platform::Color;
using platform::Vec2;

class SpritePaintTest : public ::testing::Test {
 protected:
  platform::Bitmap Paint(const platform::VectorSprite& s, int w, int h) {
    return VectorRasterizer().Rasterize(s, w, h);
  }
  static Rgba8 At(const platform::Bitmap& b, int x, int y) {
    // Rows are taken as tightly packed, four bytes a pixel: (5, 50) in a 10 wide bitmap starts at
    // byte 2020. Nothing checks bounds, so x and y must lie inside the bitmap.
    const auto* p = &b.rgba[static_cast<std::size_t>((y * b.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST_F(SpritePaintTest, GradientRunsFromTopColourToBottomColour) {
  platform::VectorSprite s;
  platform::ShapePaint paint;
  paint.gradient = platform::VerticalGradient{Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
  s.Add(platform::RoundedRectShape{{0, 0, 1, 1}, 0, paint});
  const auto b = Paint(s, 10, 100);
  EXPECT_GT(At(b, 5, 0).r, 250);
  EXPECT_LT(At(b, 5, 0).b, 5);
  // Row 50's centre lies 50.5% of the way down, so red is about 126 and blue 129.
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
  // Pixel (12, 12) is about 53 from the centre, past the ellipse's radius of 50.
  EXPECT_EQ(At(b, 12, 12).a, 0) << "outside the ellipse, inside the outline";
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
    // The 40 unit radius is 30 px; this pixel lies about 25 px from the bend's centre, so it is
    // fully covered.
    EXPECT_EQ(p, (Rgba8{static_cast<std::uint8_t>(255 * colours[i].r), static_cast<std::uint8_t>(255 * colours[i].g),
                        static_cast<std::uint8_t>(255 * colours[i].b), 255}))
        << i;
  }
}

}  // namespace
}  // namespace backends::testing
