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

// A text too wide for its box fits it within its limits: first smaller on one line, then on
// more lines where the box has room, and past the limits it is reported as overflowing.
TEST_F(TextRenderTest, ATextTooWideShrinksThenBreaksWithinItsLimits) {
  struct Case {
    const char* name;
    const char* text;
    platform::Vec2 box;  // canvas units (0.75 px each)
    platform::Text::FitLimits limits;
    bool wrap;
    float minScale, maxScale;  // of the asked size, as drawn
    int lines;
    bool overflows;
  };
  const Case cases[] = {
      {"fits as it is", "Undo", {800, 200}, {}, false, 1.0f, 1.0f, 1, false},
      {"a little too wide: smaller", "Neues Spiel starten", {820, 200}, {}, false, 0.6f, 0.99f, 1, false},
      {"much too wide: two lines", "Automatische Vervollständigung", {800, 300}, {}, false, 0.6f, 1.0f, 2, false},
      {"no room for a second line", "Automatische Vervollständigung", {800, 110}, {}, false, 0.6f, 0.6f, 1, true},
      {"one line allowed", "Automatische Vervollständigung", {800, 300}, {0.6f, 1}, false, 0.6f, 0.6f, 1, true},
      {"a word that cannot break", "Vervollständigungsmöglichkeiten", {500, 300}, {}, false, 0.6f, 0.6f, 1, true},
      {"a paragraph too tall: smaller", "one two three four five six seven eight", {700, 300}, {}, true, 0.6f, 0.99f, 2,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Node& node = AddNode(c.name, {0, 0}, c.box);
    auto* text = node.AddComponent<platform::Text>(c.text);
    text->SetFontSize(100);
    text->SetFit(c.limits);
    text->SetWrap(c.wrap);
    host.Render();
    const auto& drawn = host.GetRenderer().LastTexts();
    ASSERT_EQ(drawn.size(), 1u);
    const PaintedText& p = drawn.front().painted;
    EXPECT_EQ(drawn.front().node, &node);
    const float scale = static_cast<float>(p.lineHeight) / static_cast<float>(p.askedHeight);
    EXPECT_GE(scale, c.minScale - 0.01f);
    EXPECT_LE(scale, c.maxScale + 0.01f);
    // A paragraph takes as many lines as it needs; `lines` is its least.
    if (c.wrap) {
      EXPECT_GE(p.lines, c.lines);
    } else {
      EXPECT_EQ(p.lines, c.lines);
    }
    EXPECT_EQ(p.Overflows(), c.overflows) << p.ink.w << "x" << p.ink.h << " in " << p.box.w << "x" << p.box.h;
    if (!c.overflows) {
      EXPECT_LE(p.ink.w, p.box.w + 1);
    }
    node.Destroy();
    host.Advance(0.02);
  }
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
