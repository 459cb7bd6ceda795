/*
 * Checks the tables the game ships, read through a default Resources, not samples made for the
 * test. English is the measure: each language in the catalogue has its table loaded and compared
 * with the English one, tag by tag in both directions. Two helpers reduce a text to its
 * placeholders and its colour tags. Comparing these as multisets lets a translation reorder them,
 * but not lose, add or double one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Resources.h"
#include "services/localization/LocalizationSettings.h"
#include "services/localization/StringTable.h"

namespace services::localization {
namespace {

// The "{N}" placeholders of a text.
std::multiset<std::string> Placeholders(const std::string& text) {
  std::multiset<std::string> found;
  // Goes on one character after the last opening brace, so nested braces are seen too: in "{a{0}}"
  // the first try gives "a{0", which is no number, and the second gives "0".
  for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const auto close = text.find('}', open);
    // With no closing brace after this point, no later opening brace can have one either.
    if (close == std::string::npos) break;
    const std::string inside = text.substr(open + 1, close - open - 1);
    if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string::npos) found.insert(inside);
  }
  return found;
}

// The rich-text colour tags of a text, opening and closing.
std::multiset<std::string> Markup(const std::string& text) {
  std::multiset<std::string> found;
  for (const char* tag : {"<color", "</color"}) {
    // "<color" does not occur within "</color", so the two are counted apart. What follows the
    // name is not compared: "<color=green>" counts simply as "<color".
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) found.insert(tag);
  }
  return found;
}

// Every language the game ships has a table with exactly the English tags, and each text keeps
// the English text's placeholders and markup.
TEST(ShippedTablesTest, EveryLanguageHasEveryTagWithTheSamePlaceholders) {
  platform::Resources resources;
  std::string error;
  const auto catalogue = LocalizationSettings::Parse(resources.Text("settings/LocalizationSettings.json"), error);
  ASSERT_TRUE(catalogue) << error;
  ASSERT_TRUE(catalogue->useLocalization);
  ASSERT_GE(catalogue->localizedLanguages.size(), 8u);
  const auto english = StringTable::Parse(resources.Text("localization/en.xml"), error);
  ASSERT_TRUE(english) << error;
  std::set<std::string> codes;
  for (const auto& language : catalogue->localizedLanguages) {
    SCOPED_TRACE(language.languageCode);
    // insert reports false in second when the code is already in the set.
    EXPECT_TRUE(codes.insert(language.languageCode).second) << "code used twice";
    EXPECT_FALSE(language.langaugeDisplayName.empty());
    const auto table = StringTable::Parse(resources.Text(language.localizedTextFile), error);
    ASSERT_TRUE(table) << error;
    for (const auto& [tag, text] : english->Entries()) {
      const auto translated = table->Find(tag);
      // Stops the whole test at the first missing tag, because the lines below dereference the
      // result.
      ASSERT_TRUE(translated) << "missing " << tag;
      EXPECT_FALSE(translated->empty()) << tag;
      EXPECT_EQ(Placeholders(*translated), Placeholders(text)) << tag;
      EXPECT_EQ(Markup(*translated), Markup(text)) << tag;
    }
    // The other direction: the loop above finds tags a language lacks, this one finds tags that
    // English does not have.
    for (const auto& [tag, text] : table->Entries()) EXPECT_TRUE(english->Find(tag)) << "extra " << tag;
  }
  EXPECT_TRUE(codes.contains("EN"));
  EXPECT_TRUE(codes.contains("HI"));
  EXPECT_LT(catalogue->defaultLanguage, static_cast<int>(catalogue->localizedLanguages.size()));
}

}  // namespace
}  // namespace services::localization
