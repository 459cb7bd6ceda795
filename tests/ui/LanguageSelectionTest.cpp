/*
 * Runs the language screen against a real localization manager that reads a small catalogue from a
 * temporary folder. The constructor writes the files, and each test then starts the manager and
 * opens the screen through the window manager. Choices travel from a tapped button through the
 * manager to the store and back to the texts on screen, and the tests check each of these ends.
 * What has to be different at start, a stored code or the settings file, must be in place before
 * StartManager runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/Resources.h"
#include "support/TempFolder.h"
#include "services/localization/LocalizationManager.h"
#include "ui/windows/LanguageButton.h"
#include "ui/windows/LanguageSelection.h"
#include "ui/windows/SettingsScreen.h"

namespace ui {
namespace {

using services::localization::LocalizationManager;
using testing::UiFixture;

// The language screen over a catalogue of four languages, French switched off, with the manager
// on the world and the choice kept in the fixture's store.
class LanguageSelectionTest : public UiFixture {
 protected:
  static constexpr const char* kKey = "currentLanguage";

  LanguageSelectionTest() {
    std::filesystem::create_directories(folder / "settings");
    std::filesystem::create_directories(folder / "localization");
    Table("en", "Language");
    Table("de", "Sprache");
    Table("fr", "Langue");
    Table("ru", "Язык");
    platform::testing::WriteFile(folder / "settings/LocalizationSettings.json", R"({
      "useLocalization": true, "defaultLanguage": 0,
      "localizedLanguages": [
        {"languageName": "English", "langaugeDisplayName": "English", "languageCode": "EN", "localizedTextFile": "localization/en.xml"},
        {"languageName": "German", "langaugeDisplayName": "Deutsch", "languageCode": "DE", "localizedTextFile": "localization/de.xml"},
        {"languageName": "French", "isLanguageEnabled": false, "langaugeDisplayName": "Français", "languageCode": "FR", "localizedTextFile": "localization/fr.xml"},
        {"languageName": "Russian", "langaugeDisplayName": "Русский", "languageCode": "RU", "localizedTextFile": "localization/ru.xml"}
      ]})");
  }
  // The manager holds pointers to resources, a member that is destroyed before the base fixture
  // and its world. Destroying its node here ends the manager while they are still valid. The
  // pointer is null if no manager was started.
  ~LanguageSelectionTest() override {
    if (localization) localization->GetNode().Destroy();
  }

  void Table(const std::string& name, const std::string& title) {
    platform::testing::WriteFile(folder / ("localization/" + name + ".xml"),
                                 "<strings><string name=\"txtLanguage\" text=\"" + title + "\"/></strings>");
  }

  // Called by each test and not by the constructor, which leaves room to change the store or the
  // catalogue first.
  void StartManager() {
    LocalizationManager::Dependencies deps;
    deps.prefs = &store;
    deps.resources = &resources;
    deps.languageKey = kKey;
    localization = world.Root().CreateChild("Localization")->AddComponent<LocalizationManager>(std::move(deps));
    host.Advance(0.2);
  }

  // Gives null when the window did not open. The 0.6 s let it finish opening, so that taps land on
  // it, and closed counts how often the close callback runs.
  LanguageSelection* OpenScreen() {
    manager->ShowLanguage([this] { ++closed; });
    host.Advance(0.6);
    platform::Node* window = Find(LanguageSelection::kTemplate);
    return window ? window->GetComponent<LanguageSelection>() : nullptr;
  }

  static std::vector<std::string> Codes(const LanguageSelection& screen) {
    std::vector<std::string> codes;
    for (const LanguageButton* button : screen.Buttons()) codes.push_back(button->currentButtonLanaguage.languageCode);
    return codes;
  }
  // Also checks on the way that each button's mark image agrees with its flag, so a flag that
  // changes without its image fails in whichever test calls this.
  static std::vector<std::string> Marked(const LanguageSelection& screen) {
    std::vector<std::string> codes;
    for (const LanguageButton* button : screen.Buttons()) {
      EXPECT_EQ(button->imgSelected->ActiveSelf(), button->isActiveLangauge);
      if (button->isActiveLangauge) codes.push_back(button->currentButtonLanaguage.languageCode);
    }
    return codes;
  }
  // An unlisted code records a failure and gives null. Callers dereference the result, so they
  // pass only codes of enabled languages.
  LanguageButton* ButtonOf(const LanguageSelection& screen, const std::string& code) {
    for (LanguageButton* button : screen.Buttons()) {
      if (button->currentButtonLanaguage.languageCode == code) return button;
    }
    ADD_FAILURE() << "no button for " << code;
    return nullptr;
  }
  // Needs the screen to be open. The title is shown in capitals: "Sprache" in the table is
  // expected as "SPRACHE".
  std::string Title() const { return TextOf(Find(LanguageSelection::kTemplate)->FindDescendant("Title")); }

  platform::testing::TempFolder folder;
  // Built from the folder's path, so folder has to stay declared above it.
  platform::Resources resources{folder.Path()};
  LocalizationManager* localization = nullptr;
  int closed = 0;
};

TEST_F(LanguageSelectionTest, ListsTheEnabledLanguagesInCatalogueOrderWithTheCurrentOneMarked) {
  store.SetString(kKey, "DE");
  StartManager();
  LanguageSelection* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Codes(*screen), (std::vector<std::string>{"EN", "DE", "RU"}));
  EXPECT_EQ(Marked(*screen), std::vector<std::string>{"DE"});
  // Each shows the language's own name, and no two overlap.
  EXPECT_EQ(ButtonOf(*screen, "RU")->txtLangaugeName->String(), "Русский");
  for (std::size_t i = 0; i < screen->Buttons().size(); ++i) {
    // Starting at i + 1 compares each pair once and never a button with itself. Edges that touch
    // count as apart.
    for (std::size_t j = i + 1; j < screen->Buttons().size(); ++j) {
      const platform::Rect a = screen->Buttons()[i]->GetNode().WorldRect();
      const platform::Rect b = screen->Buttons()[j]->GetNode().WorldRect();
      const bool apart = a.Right() <= b.Left() || b.Right() <= a.Left() || a.Top() <= b.Bottom() || b.Top() <= a.Bottom();
      EXPECT_TRUE(apart) << i << " " << j;
    }
  }
  EXPECT_EQ(Title(), "SPRACHE");
}

TEST_F(LanguageSelectionTest, ChoosingALanguageSwitchesTheTextsAtOnceMovesTheMarkAndKeepsTheChoice) {
  StartManager();
  // With nothing stored, the manager takes entry 0 of the catalogue, the default, and writes its
  // code to the store at once.
  EXPECT_EQ(store.GetString(kKey), "EN");
  LanguageSelection* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Title(), "LANGUAGE");
  int changes = 0;
  // Subscribed after the start, so the first choice of language is not counted and a single tap
  // has to give exactly one change.
  localization->SubscribeLanguageChanged([&changes](const auto&) { ++changes; });

  Tap(ButtonOf(*screen, "RU")->GetNode());
  host.Advance(0.05);
  EXPECT_EQ(localization->currentLanaguage->languageCode, "RU");
  EXPECT_EQ(store.GetString(kKey), "RU");
  EXPECT_EQ(Marked(*screen), std::vector<std::string>{"RU"});
  // Capitals have to work beyond ASCII as well: "Язык" becomes "ЯЗЫК".
  EXPECT_EQ(Title(), "ЯЗЫК");
  EXPECT_EQ(changes, 1);

  // The current language's button does nothing.
  Tap(ButtonOf(*screen, "RU")->GetNode());
  host.Advance(0.05);
  EXPECT_EQ(changes, 1);
}

// A stored code of a language since switched off leaves the game in the English stand-by (no
// texts of its own); the screen still offers the usable languages, so the player can get out.
TEST_F(LanguageSelectionTest, AStoredLanguageThatIsNoLongerUsableLeavesTheStandByAndTheScreenStillChooses) {
  // French is in the catalogue but disabled, so the code is known and still cannot be used.
  store.SetString(kKey, "FR");
  StartManager();
  EXPECT_TRUE(localization->localizedTags.empty());
  LanguageSelection* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Codes(*screen), (std::vector<std::string>{"EN", "DE", "RU"}));
  EXPECT_EQ(Marked(*screen), std::vector<std::string>{"EN"});
  EXPECT_EQ(store.GetString(kKey), "FR");  // nothing was chosen for the player
  Tap(ButtonOf(*screen, "DE")->GetNode());
  host.Advance(0.05);
  EXPECT_EQ(store.GetString(kKey), "DE");
  EXPECT_EQ(Title(), "SPRACHE");
}

TEST_F(LanguageSelectionTest, WithLocalizationOffTheScreenStaysEmpty) {
  // Replaces the file written by the constructor, so it has to come before StartManager.
  platform::testing::WriteFile(folder / "settings/LocalizationSettings.json", R"({"useLocalization": false,
    "localizedLanguages": [{"languageName": "English", "languageCode": "EN", "localizedTextFile": "localization/en.xml"}]})");
  StartManager();
  LanguageSelection* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->Buttons().empty());
  EXPECT_EQ(Title(), "LANGUAGE");
}

TEST_F(LanguageSelectionTest, TheCloseButtonClosesTheScreen) {
  StartManager();
  ASSERT_NE(OpenScreen(), nullptr);
  Tap(*Find(LanguageSelection::kTemplate)->FindDescendant("Close"));
  // Gives the closing time to finish before the window is looked for; the callback must have run
  // exactly once.
  host.Advance(0.6);
  EXPECT_FALSE(manager->IsOpen(LanguageSelection::kTemplate));
  EXPECT_EQ(closed, 1);
}

// The settings window's language entry shows the current code, opens the screen, and shows the
// new code once the screen closes.
TEST_F(LanguageSelectionTest, TheSettingsEntryOpensTheScreenAndFollowsTheChoice) {
  StartManager();
  manager->ShowSettings();
  host.Advance(0.6);
  platform::Node* settings = Find(SettingsScreen::kTemplate);
  ASSERT_NE(settings, nullptr);
  platform::Node* entry = settings->FindDescendant("Language");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(TextOf(entry->FindChild("Code")), "EN");
  Tap(*entry);
  host.Advance(0.6);
  LanguageSelection* screen = Find(LanguageSelection::kTemplate)->GetComponent<LanguageSelection>();
  Tap(ButtonOf(*screen, "DE")->GetNode());
  host.Advance(0.05);
  // Closes the window on top, the language screen, and leaves the settings open beneath it. That
  // is why entry can still be used below.
  manager->Close();
  host.Advance(0.6);
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{SettingsScreen::kTemplate});
  // Read again from the same node: the entry has to refresh its code when the screen above it
  // closes, without being opened anew.
  EXPECT_EQ(TextOf(entry->FindChild("Code")), "DE");
}

}  // namespace
}  // namespace ui
