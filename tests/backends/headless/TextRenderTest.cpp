#include "SceneFixture.h"

#include "backends/render/FontLibrary.h"

namespace backends::testing {
namespace {

using platform::Color;

class TextRenderTest : public SceneFixture {
 protected:
  // A text node 1200 x 200 canvas units (900 x 150 px from x 90, y 885).
  platform::Text& AddText(const std::string& s) {
    auto* t = AddNode("Text", {0, 0}, {1200, 200}).AddComponent<platform::Text>(s);
    t->SetFontSize(120);
    return *t;
  }
  int Count(int x0, int x1, const std::function<bool(Rgba8)>& test) const { return CountPixels(x0, 885, x1, 1035, test); }

  static bool Red(Rgba8 p) { return p.r > 200 && p.g < 60 && p.b < 60; }
  static bool White(Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
  static bool Ink(Rgba8 p) { return p.r > 40 || p.g > 40 || p.b > 40; }
};

TEST_F(TextRenderTest, ColourTagsPaintTheirRunsAndTheRestKeepsTheTextColour) {
  auto& text = AddText("<color=#ff0000>RRRR</color>WWWW");
  text.SetAlignment(platform::HAlign::Left, platform::VAlign::Middle);
  host.Render();
  EXPECT_GT(Count(90, 300, Red), 300);
  EXPECT_EQ(Count(90, 300, White), 0);
  EXPECT_GT(Count(330, 700, White), 300);
  EXPECT_EQ(Count(330, 700, Red), 0);
}

TEST_F(TextRenderTest, WithRichTextOffTheMarkupIsPlainText) {
  auto& plain = AddText("<color=red>X</color>");
  plain.SetRichText(false);
  host.Render();
  EXPECT_EQ(Count(0, kWidth, Red), 0);
  EXPECT_GT(Count(0, kWidth, White), 500);
}

TEST_F(TextRenderTest, AlignmentPlacesTheLineInsideTheBox) {
  struct Case {
    platform::HAlign align;
    int inkFrom, inkTo;   // where the ink must be
    int clearFrom, clearTo;  // and where it must not
  };
  const Case cases[] = {
      {platform::HAlign::Left, 90, 400, 600, 990},
      {platform::HAlign::Center, 400, 680, 90, 300},
      {platform::HAlign::Right, 700, 990, 90, 560},
  };
  auto& text = AddText("MMM");
  for (const auto& c : cases) {
    text.SetAlignment(c.align, platform::VAlign::Middle);
    host.Render();
    EXPECT_GT(Count(c.inkFrom, c.inkTo, Ink), 300) << static_cast<int>(c.align);
    EXPECT_EQ(Count(c.clearFrom, c.clearTo, Ink), 0) << static_cast<int>(c.align);
  }
}

TEST_F(TextRenderTest, WrappedTextBreaksIntoLinesWithinTheWidth) {
  auto* t = AddNode("Wrapped", {0, 0}, {400, 1000}).AddComponent<platform::Text>("one two three four five six");
  t->SetFontSize(100);
  t->SetWrap(true);
  host.Render();
  host.SavePng(OutputPath("wrapped_text.png"));
  // The box is 300 px wide from x 390; nothing spills out sideways, and it takes several lines.
  EXPECT_EQ(CountPixels(0, 585, 388, 1335, Ink), 0);
  EXPECT_EQ(CountPixels(692, 585, kWidth, 1335, Ink), 0);
  // Lines show as bands of rows with ink, separated by empty rows.
  int bands = 0;
  bool inBand = false;
  for (int y = 585; y < 1335; ++y) {
    const bool ink = CountPixels(390, y, 690, y + 1, Ink) > 0;
    bands += ink && !inBand ? 1 : 0;
    inBand = ink;
  }
  EXPECT_GE(bands, 3);
}

TEST(FontLibraryTest, GlyphsMissingFromDejaVuComeFromANotoFace) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.Ready());
  const std::string hindi = "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87";  // namaste
  const FontSpec noto{"NotoSansDevanagari-Regular", false};
  const int viaFallback = fonts.MeasureWidth(hindi, FontSpec{}, 60);
  EXPECT_GT(viaFallback, 0);
  EXPECT_EQ(viaFallback, fonts.MeasureWidth(hindi, noto, 60));
  // Latin text stays in DejaVu, which is wider than Noto Sans for these letters.
  EXPECT_NE(fonts.MeasureWidth("Wide Letters", FontSpec{}, 60),
            fonts.MeasureWidth("Wide Letters", FontSpec{"NotoSans-Regular", false}, 60));
}

TEST(FontLibraryTest, LineSkipFollowsTheRequestedLineHeight) {
  FontLibrary fonts;
  for (int height : {12, 40, 200}) {
    EXPECT_NEAR(fonts.LineSkip(FontSpec{}, height), height, 1 + height / 20) << height;
  }
}

}  // namespace
}  // namespace backends::testing
