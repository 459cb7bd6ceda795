#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "backends/render/FontLibrary.h"
#include "platform/Resources.h"

namespace backends::testing {
namespace {

// The fonts the shipped languages are drawn in: the interface font has every letter of the Latin
// and Cyrillic tables, the Devanagari font every letter of the Hindi one, and Devanagari comes
// out shaped.
class ScriptsTest : public ::testing::Test {
 protected:
  static constexpr int kLine = 120;

  // Every text of a shipped table.
  std::vector<std::string> Texts(const std::string& file) {
    std::vector<std::string> texts;
    for (const pugi::xml_node entry : resources.Xml(file).document_element().children("string")) {
      texts.emplace_back(entry.attribute("text").value());
    }
    EXPECT_FALSE(texts.empty()) << file;
    return texts;
  }

  // The ink of one line of text, a row-major coverage grid (alpha 0-255).
  struct Ink {
    int w = 0;
    int h = 0;
    std::vector<int> alpha;
    int At(int x, int y) const { return x >= 0 && x < w && y >= 0 && y < h ? alpha[static_cast<std::size_t>(y * w + x)] : 0; }
  };
  Ink Draw(const std::string& text) { return Draw(text, kDevanagari); }
  Ink Draw(const std::string& text, const FontSpec& spec) {
    SurfacePtr surface = fonts.RenderWhite(text, spec, kLine);
    Ink ink;
    if (!surface) return ink;
    ink.w = surface->w;
    ink.h = surface->h;
    SDL_LockSurface(surface.get());
    for (int y = 0; y < ink.h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < ink.w; ++x) ink.alpha.push_back(static_cast<int>(row[x] >> 24));
    }
    SDL_UnlockSurface(surface.get());
    return ink;
  }
  // Where `part` sits best inside `whole` along the line: the shift with the least difference.
  static int BestShift(const Ink& whole, const Ink& part) {
    int best = 0;
    long bestCost = -1;
    for (int shift = 0; shift + part.w <= whole.w + 2; ++shift) {
      long cost = 0;
      for (int y = 0; y < part.h; ++y) {
        for (int x = 0; x < part.w; ++x) cost += std::abs(whole.At(x + shift, y) - part.At(x, y));
      }
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        best = shift;
      }
    }
    return best;
  }

  // The number of rows with ink in a drawn line.
  static int InkedRows(const Ink& ink) {
    int rows = 0;
    for (int y = 0; y < ink.h; ++y) {
      for (int x = 0; x < ink.w; ++x) {
        if (ink.At(x, y) > 128) {
          ++rows;
          break;
        }
      }
    }
    return rows;
  }

  // The lowest row with ink in columns [from, to) of a drawn line; -1 when there is none.
  static int LowestInk(const Ink& ink, int from, int to) {
    for (int y = ink.h - 1; y >= 0; --y) {
      for (int x = from; x < to; ++x) {
        if (ink.At(x, y) > 128) return y;
      }
    }
    return -1;
  }

  const FontSpec kDevanagari{"NotoSansDevanagari", false};
  platform::Resources resources;
  FontLibrary fonts;
};

TEST_F(ScriptsTest, TheInterfaceFontHasEveryLetterOfTheLatinAndCyrillicTables) {
  ASSERT_TRUE(fonts.Ready());
  for (const char* file : {"localization/en.xml", "localization/es.xml", "localization/fr.xml", "localization/de.xml",
                           "localization/it.xml", "localization/pt-BR.xml", "localization/ru.xml"}) {
    for (const std::string& text : Texts(file)) {
      EXPECT_TRUE(fonts.MissingGlyphs(text, FontSpec{}).empty()) << file << ": " << text;
      EXPECT_TRUE(fonts.MissingGlyphs(text, FontSpec{"", true}).empty()) << file << " (bold): " << text;
    }
  }
}

TEST_F(ScriptsTest, TheDevanagariFontHasEveryLetterOfTheHindiTable) {
  ASSERT_TRUE(fonts.Ready());
  for (const std::string& text : Texts("localization/hi.xml")) {
    std::u32string devanagari;
    for (const char32_t cp : fonts.MissingGlyphs(text, kDevanagari)) {
      if (cp >= 0x900 && cp < 0x980) devanagari.push_back(cp);
    }
    EXPECT_TRUE(devanagari.empty()) << text;
  }
  // Named as the catalogue names it, the family is found (not the default font).
  EXPECT_TRUE(fonts.MissingGlyphs("\u0915", kDevanagari).empty());
  EXPECT_FALSE(fonts.MissingGlyphs("\u0915", FontSpec{}).empty());
}

TEST_F(ScriptsTest, DevanagariIsShapedConjunctsJoinAndTheShortISignGoesBeforeItsConsonant) {
  ASSERT_TRUE(fonts.ShapesDevanagari());
  // क्ष joins into one glyph, narrower than क् and ष side by side.
  const int conjunct = fonts.MeasureWidth("\u0915\u094D\u0937", kDevanagari, kLine);
  const int apart = fonts.MeasureWidth("\u0915\u094D", kDevanagari, kLine) + fonts.MeasureWidth("\u0937", kDevanagari, kLine);
  EXPECT_LT(conjunct, apart * 9 / 10);
  // In कि the sign is drawn first: क sits well right of the line's start. Unshaped it would
  // start the line, the sign after it.
  const Ink ki = Draw("\u0915\u093F");
  const Ink ka = Draw("\u0915");
  ASSERT_GT(ki.w, ka.w);
  EXPECT_GT(BestShift(ki, ka), ka.w / 5);
}

// A Hindi text may carry Latin letters (a file name) that the Devanagari font lacks: they come
// from the interface font, standing on the same baseline as the Devanagari font's own digits.
TEST_F(ScriptsTest, LettersFromTheFallbackFontStandOnTheLinesBaseline) {
  ASSERT_TRUE(fonts.Ready());
  ASSERT_TRUE(fonts.MissingGlyphs("1", kDevanagari).empty());
  ASSERT_FALSE(fonts.MissingGlyphs("x", kDevanagari).empty());
  for (const std::string& latin : {std::string("x"), std::string("xl")}) {
    SCOPED_TRACE(latin);
    const Ink own = Draw("1");
    const Ink mixed = Draw("1" + latin);
    ASSERT_GT(mixed.w, own.w);
    const int digitBase = LowestInk(mixed, 0, own.w);
    const int letterBase = LowestInk(mixed, own.w, mixed.w);
    ASSERT_GE(digitBase, 0);
    ASSERT_GE(letterBase, 0);
    EXPECT_NEAR(letterBase, digitBase, 1);
    // The line keeps its own font's height, so a Hindi line is as tall with a name in it.
    EXPECT_EQ(mixed.h, own.h);
  }
}

// At one line height a Devanagari letter stands about as tall as a Latin capital, as a Hindi
// label does beside the English ones: its font's taller line box (room for the vowel signs above
// and below) does not make its letters smaller. Its bold face is drawn bolder.
TEST_F(ScriptsTest, DevanagariLettersAreAsLargeAsLatinOnesAndItsBoldIsBold) {
  ASSERT_TRUE(fonts.Ready());
  const int ka = InkedRows(Draw("\u0915"));
  const int capital = InkedRows(Draw("H", FontSpec{}));
  ASSERT_GT(capital, 0);
  EXPECT_GE(ka, capital * 8 / 10) << "ka " << ka << " rows, H " << capital;
  const auto weight = [](const Ink& ink) {
    long sum = 0;
    for (const int a : ink.alpha) sum += a;
    return sum;
  };
  EXPECT_GT(weight(Draw("\u0915\u092E\u0932", FontSpec{"NotoSansDevanagari", true})),
            weight(Draw("\u0915\u092E\u0932")) * 11 / 10);
}

}  // namespace
}  // namespace backends::testing
