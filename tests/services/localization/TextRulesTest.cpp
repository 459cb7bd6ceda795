#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextFormat.h"
#include "services/localization/HindiCorrector.h"
#include "services/localization/TextCase.h"

namespace services::localization {
namespace {

// Devanagari letters used below, in UTF-8.
const std::string PA = "\u092A";       // प
const std::string KA = "\u0915";       // क
const std::string SSA = "\u0937";      // ष
const std::string VIRAMA = "\u094D";   // ्
const std::string SHORT_I = "\u093F";  // ि
const std::string PUA = "\uE001";      // a font's pre-shaped glyph

TEST(HindiCorrectorTest, SwapsTheShortIBeforeTheCharacterItFollowsWhenAsked) {
  HindiCorrector::Options options;
  options.swapShortI = true;
  // The conjunct क्ष stands for one pre-shaped glyph in this (made-up) font's table.
  options.table = {{KA + VIRAMA + SSA, PUA}};
  const HindiCorrector corrector(options);
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {PA + SHORT_I, SHORT_I + PA},                                  // no table entry covers it
      {KA + VIRAMA + SSA + SHORT_I, SHORT_I + PUA},                  // replaced, then swapped
      {PA + SHORT_I + " " + PA + SHORT_I, SHORT_I + PA + " " + SHORT_I + PA},  // word by word
      {SHORT_I + PA, SHORT_I + PA},                                  // a sign at the start stays
      {"a  b", "a  b"},                                              // spaces kept as they are
      {"\xFF" + SHORT_I, SHORT_I + "\xFF"},                          // a stray byte moves whole
  };
  for (const auto& c : cases) EXPECT_EQ(corrector.Correct(c.in), c.out) << c.in;
}

TEST(HindiCorrectorTest, TheShapingRenderersCorrectorLeavesTextAlone) {
  const auto corrector = HindiCorrector::ForShapingRenderer();
  for (const std::string& text : {PA + SHORT_I, KA + VIRAMA + SSA + SHORT_I, std::string("Deal 617")}) {
    EXPECT_EQ(corrector.Correct(text), text);
  }
}

TEST(TextFormatTest, FillsNumberedPlaceholdersAndLeavesTheRestAsWritten) {
  struct Case {
    std::string text;
    std::vector<std::string> values;
    std::string out;
  };
  const Case cases[] = {
      {"Moves: {0}", {"12"}, "Moves: 12"},
      {"{1} of {0}", {"a", "b"}, "b of a"},
      {"{0} and {1}", {"a"}, "a and {1}"},  // more placeholders than values
      {"{x} {0}", {"a"}, "{x} a"},
      {"{a{0}}", {"v"}, "{av}"},
      {"unclosed {0", {"a"}, "unclosed {0"},
      {"{99999999999}", {"a"}, "{99999999999}"},
      {"", {"a"}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::FormatPlaceholders(c.text, c.values), c.out) << c.text;
}

TEST(TextCaseTest, MapsTheLettersOfTheGamesLanguages) {
  struct Case {
    std::string lower;
    std::string upper;
  };
  const Case cases[] = {
      {"new game", "NEW GAME"},
      {"nouvelle donne é", "NOUVELLE DONNE É"},
      {"größe", "GRÖßE"},  // ß has no single upper letter: kept
      {"ação", "AÇÃO"},
      {"новая игра ё", "НОВАЯ ИГРА Ё"},
      {"łódź", "ŁÓDŹ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUpper(c.lower), c.upper) << c.lower;
    if (c.lower != "größe") {
      EXPECT_EQ(ToLower(c.upper), c.lower) << c.upper;
    }
  }
  const std::string devanagari = PA + SHORT_I;
  EXPECT_EQ(ToUpper(devanagari), devanagari);
  EXPECT_EQ(ToUpper("\xC3"), "\xC3");  // a cut sequence is copied, not read past
}

}  // namespace
}  // namespace services::localization
