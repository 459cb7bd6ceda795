#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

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

// Two controls that do different things never share a caption in any language (an Undo and a
// Back both read "Zurück" in German once): each control of the HUD, its menus and the windows.
TEST(ShippedTablesTest, EveryControlHasACaptionOfItsOwn) {
  const std::vector<std::string> controls = {
      "txtUndo",   "txtBack",     "txtHint",    "txtMenu",       "txtPlay",         "txtAuto",
      "txtClose",  "txtCancel",   "txtExit",    "txtRestart",    "txtNewGame",      "txtSave",
      "txtDeal",   "txtSettings", "txtPause",   "txtConfirm",    "txtYes",          "txtNo",
      "txtLater",  "txtCalendar", "txtRules",   "txtStatistics", "txtReplayDeal",   "txtSolveFromHere",
      "txtNumberedDeal", "txtRestartGame", "txtResetStats", "txtResetScore", "txtWriteEmail", "txtRateUs",
      "txtCollection", "txtNickname", "txtFeedback", "txtPrivacyPolicy", "txtDailyChallenge", "txtRedo",
      "txtRewind", "txtPlayIt", "txtTakeItBack"};
  platform::Resources resources;
  std::string error;
  const auto catalogue = LocalizationSettings::Parse(resources.Text("settings/LocalizationSettings.json"), error);
  ASSERT_TRUE(catalogue) << error;
  for (const auto& language : catalogue->localizedLanguages) {
    SCOPED_TRACE(language.languageCode);
    const auto table = StringTable::Parse(resources.Text(language.localizedTextFile), error);
    ASSERT_TRUE(table) << error;
    std::map<std::string, std::string> owner;  // caption, in lower case where it is ASCII, to its tag
    for (const std::string& tag : controls) {
      const auto caption = table->Find(tag);
      ASSERT_TRUE(caption) << tag;
      std::string key = *caption;
      for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const auto [at, fresh] = owner.emplace(key, tag);
      EXPECT_TRUE(fresh) << tag << " and " << at->second << " both read \"" << *caption << '"';
    }
  }
}

// The Controls page names, in every language, the keys the game answers: the places of keyboard
// play and its Space (by the language's name for the key), the shortcuts, and M.
TEST(ShippedTablesTest, TheControlsPageNamesEveryKeyOfTheGame) {
  const std::map<std::string, std::string> space = {{"EN", "Space"},    {"ES", "Espacio"}, {"FR", "Espace"},
                                                    {"DE", "Leertaste"}, {"IT", "Spazio"},  {"PT", "Espaço"},
                                                    {"RU", "Пробел"},   {"HI", "Space"}};
  platform::Resources resources;
  std::string error;
  const auto catalogue = LocalizationSettings::Parse(resources.Text("settings/LocalizationSettings.json"), error);
  ASSERT_TRUE(catalogue) << error;
  for (const auto& language : catalogue->localizedLanguages) {
    SCOPED_TRACE(language.languageCode);
    const auto table = StringTable::Parse(resources.Text(language.localizedTextFile), error);
    ASSERT_TRUE(table) << error;
    const auto page = table->Find("txtControlPrefText");
    ASSERT_TRUE(page);
    ASSERT_TRUE(space.contains(language.languageCode));
    for (const std::string& key : {std::string("1-8"), std::string("A-D"), std::string("Q, W, E, R"), std::string("H"),
                                   std::string("+Z"), std::string("F2"), std::string("\n- M"), std::string("\n- L "), std::string("+L "),
                                   space.at(language.languageCode)}) {
      EXPECT_NE(page->find(key), std::string::npos) << "no " << key << " in\n" << *page;
    }
  }
}

}  // namespace
}  // namespace services::localization
