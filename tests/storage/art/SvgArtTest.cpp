#include <gtest/gtest.h>

#include <array>

#include "backends/render/SvgRasterizer.h"
#include "storage/art/SvgArt.h"

namespace storage::art {
namespace {

// A file that is not a drawable SVG picture is refused, not drawn as nothing.
TEST(SvgArtTest, RefusesWhatIsNoPicture) {
  const char* refused[] = {
      "",
      "not xml at all",
      "<svg viewBox=\"0 0 10 10\"><rect",                              // cut short
      "<html viewBox=\"0 0 10 10\"/>",                                 // another root
      "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",                   // no view box
      "<svg viewBox=\"0 0 10\"/>",                                     // three numbers
      "<svg viewBox=\"0 0 10 -4\"/>",                                  // negative height
      "<svg viewBox=\"0 0 0 10\"/>",                                   // no width
      "<svg viewBox=\"0 0 10 10 10\"/>",                               // five numbers
      "<svg viewBox=\"0 0 nan 10\"/>",
  };
  for (const char* text : refused) EXPECT_FALSE(ParseSvgArt(text, "test")) << text;
  const auto sprite = ParseSvgArt("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0,0 250 350\"><rect/></svg>", "test");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->size.x, 250.0f);
  EXPECT_EQ(sprite->size.y, 350.0f);
  EXPECT_EQ(sprite->svg->content, "<rect/>");
}

// The picture is stretched onto the asked size whatever its own aspect, and a part shows only
// its share of it: left half red, right half blue.
TEST(SvgArtTest, DrawsAtTheAskedSizeAndPart) {
  const auto sprite = ParseSvgArt(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 10\"><rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" "
      "fill=\"#ff0000\"/><rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>",
      "test");
  ASSERT_TRUE(sprite);
  const auto pixel = [](const platform::Bitmap& b, int x, int y) {
    const auto* p = &b.rgba[static_cast<std::size_t>((y * b.width + x) * 4)];
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  const platform::Bitmap whole = backends::SvgRasterizer::Rasterize(*sprite->svg, 40, 40);
  ASSERT_EQ(whole.width, 40);
  ASSERT_EQ(whole.height, 40);
  EXPECT_EQ(pixel(whole, 5, 35), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(whole, 35, 5), (std::array<int, 4>{0, 0, 255, 255}));
  const platform::Bitmap right = backends::SvgRasterizer::Rasterize(*sprite->svg, 40, 40, 20, 10, 20, 10);
  ASSERT_EQ(right.width, 20);
  ASSERT_EQ(right.height, 10);
  for (int x : {0, 10, 19}) EXPECT_EQ(pixel(right, x, 5), (std::array<int, 4>{0, 0, 255, 255})) << x;
}

}  // namespace
}  // namespace storage::art
