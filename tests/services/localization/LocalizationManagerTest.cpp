/*
 * Tests how LocalizationManager starts, chooses a language, changes it and looks up dialog texts.
 * Each test first sets what the start depends on (stored code, catalogue, tables), then advances
 * the world past the start delay and reads the manager's public state. Tests with several cases
 * build a new world for each one, because a manager initialises once and a used one would not go
 * through the start again.
 */
#include "LocalizationFixture.h"

namespace services::localization {
namespace {

using ManagerTest = LocalizationFixture;

TEST_F(ManagerTest, StartsAfterATenthOfASecondOnce) {
  auto& m = StartManager(false);
  int initialized = 0;
  m.SubscribeInitialized([&](const LocalizedLanguage&, bool) { ++initialized; });
  // At 0.05 s the 0.1 s wait is still running; the next step brings the clock to 0.15 s, past it.
  world.Advance(0.05);
  EXPECT_FALSE(m.hasInitialized);
  world.Advance(0.1);
  EXPECT_TRUE(m.hasInitialized);
  // Calling it by hand after the start must not tell the subscribers again, so the count stays at
  // 1.
  m.Initialize();
  EXPECT_EQ(initialized, 1);
}

TEST_F(ManagerTest, AFirstStartPicksTheDefaultLanguageAndStoresItsCode) {
  auto& m = StartManager();
  ASSERT_TRUE(m.isLocalizationSupported);
  ASSERT_TRUE(m.currentLanaguage);
  EXPECT_EQ(m.currentLanaguage->languageCode, "EN");
  EXPECT_EQ(prefs.GetString(kKey), "EN");
  EXPECT_TRUE(m.hasLanguageChanged);
  EXPECT_EQ(m.GetTextWithTag("txtNewGame"), "New Game");
  // An unknown tag gives no text at all, rather than the tag itself.
  EXPECT_FALSE(m.GetTextWithTag("txtUnknown"));
}

TEST_F(ManagerTest, AStoredCodeChoosesItsLanguage) {
  prefs.SetString(kKey, "DE");
  auto& m = StartManager();
  EXPECT_EQ(m.currentLanaguage->languageCode, "DE");
  EXPECT_EQ(m.GetTextWithTag("txtNewGame"), "Neues Spiel");
}

TEST_F(ManagerTest, LanguagesThatCanNotServeLeaveTheStandBy) {
  struct Case {
    const char* name;
    std::string storedCode;  // empty: none stored
    std::string catalogue;
  };
  // The closing brace is left off so that a case can add more fields: the first one appends
  // isLanguageEnabled, the others close the object at once.
  const std::string german = R"({"languageName": "German", "languageCode": "DE", "localizedTextFile": "localization/de.xml")";
  const Case cases[] = {
      {"stored code of a disabled language", "DE",
       R"({"useLocalization": true, "localizedLanguages": [)" + german + R"(, "isLanguageEnabled": false}]})"},
      {"stored code of no language", "XX", R"({"useLocalization": true, "localizedLanguages": [)" + german + "}]}"},
      {"default index out of range", "", R"({"useLocalization": true, "defaultLanguage": 3, "localizedLanguages": [)" + german + "}]}"},
      {"language without a code", "", R"({"useLocalization": true, "localizedLanguages": [{"localizedTextFile": "localization/de.xml"}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Preferences are shared by the cases, so the code stored for the last one has to go first.
    prefs.DeleteAll();
    if (!c.storedCode.empty()) prefs.SetString(kKey, c.storedCode);
    WriteCatalogue(c.catalogue);
    platform::World fresh;
    LocalizationManager::Dependencies deps{&prefs, &resources, kKey, nullptr, "NotoSansDevanagari"};
    auto* m = fresh.Root().CreateChild("L")->AddComponent<LocalizationManager>(std::move(deps));
    fresh.Advance(0.2);
    ASSERT_TRUE(m->currentLanaguage);
    // The catalogues here list no English, so "EN" can only be the built-in stand-by. The
    // unchanged flag and the empty tags below tell it from a loaded language.
    EXPECT_EQ(m->currentLanaguage->languageCode, "EN");
    EXPECT_FALSE(m->hasLanguageChanged);
    EXPECT_TRUE(m->localizedTags.empty());
    // The stand-by is not written to the preferences: a stored "XX" is still "XX" afterwards, and
    // with nothing stored the key still reads as empty.
    EXPECT_EQ(prefs.GetString(kKey), c.storedCode);
  }
}

TEST_F(ManagerTest, ABrokenTableMakesItsLanguageUnavailableAndTheGameGoesOn) {
  // One text that is not XML, one with a tag defined twice and one whose entry has no text. The
  // catalogue stays intact, so only the table can be the cause.
  for (const std::string& broken : {std::string("not xml"), std::string("<s><string name=\"a\" text=\"1\"/><string name=\"a\" text=\"2\"/></s>"),
                                   std::string("<s><string name=\"a\"/></s>")}) {
    SCOPED_TRACE(broken);
    WriteFile("localization/de.xml", broken);
    prefs.SetString(kKey, "DE");
    // Drops the errors of the previous case, so the message checked below belongs to this one.
    errors.clear();
    platform::World fresh;
    LocalizationManager::Dependencies deps{&prefs, &resources, kKey, nullptr, ""};
    auto* m = fresh.Root().CreateChild("L")->AddComponent<LocalizationManager>(std::move(deps));
    fresh.Advance(0.2);
    EXPECT_EQ(m->currentLanaguage->languageCode, "EN");  // the stand-by, without texts
    EXPECT_FALSE(m->hasLanguageChanged);
    // Stops the test here if nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("texts of DE are not available"), std::string::npos) << errors.back();
  }
}

TEST_F(ManagerTest, ACatalogueThatIsMissingOffOrDamagedLeavesLocalizationInactive) {
  // The empty string means that the file is removed; the others are written as they stand:
  // switched off, cut short, an array as root, a flag of the wrong type, and 70000 blanks without
  // any value.
  const std::string cases[] = {"", R"({"useLocalization": false, "localizedLanguages": []})", "{broken", "[1, 2]",
                               R"({"useLocalization": "yes"})", std::string(70000, ' ')};
  for (const auto& catalogue : cases) {
    // Cut to 40 characters so that the case of 70000 blanks does not flood a failure message.
    SCOPED_TRACE(catalogue.substr(0, 40));
    if (catalogue.empty()) std::filesystem::remove(folder / "settings/LocalizationSettings.json");
    else WriteCatalogue(catalogue);
    // Removing the file does not pass through WriteFile, so the cache has to be cleared here or an
    // earlier catalogue could still be served.
    resources.ClearCache();
    platform::World fresh;
    LocalizationManager::Dependencies deps{&prefs, &resources, kKey, nullptr, ""};
    auto* m = fresh.Root().CreateChild("L")->AddComponent<LocalizationManager>(std::move(deps));
    fresh.Advance(0.2);
    EXPECT_FALSE(m->IsActive());
    EXPECT_FALSE(m->isLocalizationSupported);
    // The start still completes, only without languages, and dialogs then get their tags back as
    // their texts.
    EXPECT_TRUE(m->hasInitialized);
    const DialogTexts given{"txtUpdate", "txtUpdateMessage", {"txtOK"}};
    EXPECT_EQ(m->LocalizeDialog(given).title, "txtUpdate");
  }
}

TEST_F(ManagerTest, ChangingLanguageStoresItAndTellsTheListeners) {
  auto& m = StartManager();
  std::vector<std::string> heard;
  // Subscribed after the start, so the list holds only the change made below and not the first
  // choice of a language.
  m.SubscribeLanguageChanged([&](const LocalizedLanguage& l) { heard.push_back(l.languageCode); });
  m.SetLocalizedLanguage(m.allLocalizedLanaguages[1]);
  EXPECT_EQ(heard, std::vector<std::string>{"DE"});
  EXPECT_EQ(prefs.GetString(kKey), "DE");
  EXPECT_EQ(m.GetTextWithTag("txtMoves"), "Züge: {0}");
}

TEST_F(ManagerTest, ADeviceLanguageIsOnlyLoggedOnAFirstStart) {
  std::vector<std::string> infos;
  // A second listener, as the fixture's keeps errors only. It refers to a local list and is
  // removed before that list ends.
  const int id = platform::Log::AddListener([&](platform::LogLevel level, std::string_view, std::string_view message) {
    if (level == platform::LogLevel::Info) infos.emplace_back(message);
  });
  StartManager();
  platform::Log::RemoveListener(id);
  EXPECT_NE(std::find(infos.begin(), infos.end(), "System default language: German"), infos.end());
  EXPECT_EQ(manager->currentLanaguage->languageCode, "EN");  // not used any further
}

TEST_F(ManagerTest, NativeDialogsLookTheirTextsUpOrShowThemAsGiven) {
  // The fixture's English table has no dialog tags, so it is replaced before the manager starts
  // and reads it.
  WriteTable("en", {{"txtUpdate", "Update"}, {"txtUpdateMessage", "A new version"}, {"txtOK", "OK"}});
  auto& m = StartManager();
  const DialogTexts found = m.LocalizeDialog({"txtUpdate", "txtUpdateMessage", {"txtOK"}});
  EXPECT_EQ(found.title, "Update");
  EXPECT_EQ(found.message, "A new version");
  EXPECT_EQ(found.buttons, std::vector<std::string>{"OK"});

  errors.clear();
  // One missing tag turns the whole dialog back to what was given: txtOK has a text, yet the
  // button shows "txtOK" and not "OK", so languages never mix within a dialog.
  const DialogTexts missing = m.LocalizeDialog({"txtUpdate", "txtMissing", {"txtOK", "txtNo"}});
  EXPECT_EQ(missing.message, "txtMissing");
  EXPECT_EQ(missing.buttons, (std::vector<std::string>{"txtOK", "txtNo"}));
  // Two tags are missing, but there is one error for the dialog, and it lists all four tags, found
  // or not.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "Localization Error: Did not find one of the following tags when trying to create a native popup:\n"
            "txtUpdate\ttxtMissing\ttxtOK\ttxtNo");
}

}  // namespace
}  // namespace services::localization
