#include "GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizedText.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"
#include "ui/windows/LanguageButton.h"
#include "ui/windows/LanguageSelection.h"

namespace e2e {
namespace {

using services::localization::LocalizationBase;
using services::localization::LocalizationManager;
using services::localization::LocalizedText;

class LanguageTest : public GameFixture {
 protected:
  static void Collect(const platform::Node& node, std::vector<LocalizedText*>& out) {
    if (auto* text = node.GetComponent<LocalizedText>()) out.push_back(text);
    for (const auto& child : node.Children()) Collect(*child, out);
  }
  // Every text of the scene that follows the language.
  std::vector<LocalizedText*> TaggedTexts() const {
    std::vector<LocalizedText*> out;
    Collect(world->Root(), out);
    return out;
  }
  void Choose(const std::string& code) {
    auto* manager = LocalizationManager::instance();
    ASSERT_NE(manager, nullptr);
    const auto& languages = manager->allLocalizedLanaguages;
    const auto it = std::find_if(languages.begin(), languages.end(), [&](const auto& l) { return l.languageCode == code; });
    ASSERT_NE(it, languages.end()) << code;
    manager->SetLocalizedLanguage(*it);
    world->Advance(0.05);
  }
  // The text of a node's Text under the HUD's portrait layout or overlay.
  std::string HudText(const std::string& path) const {
    platform::Node* node = app->Hud().portraitLayout;
    std::string rest = path;
    while (node && !rest.empty()) {
      const auto slash = rest.find('/');
      node = node->FindDescendant(rest.substr(0, slash));
      rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    auto* text = node ? node->GetComponent<platform::Text>() : nullptr;
    return text ? text->String() : "<none>";
  }
  std::vector<std::string> MenuTitles() const {
    std::vector<std::string> titles;
    for (const ui::PopUpButton* entry : app->Hud().popUpWindow->popUpButtons) {
      if (entry->GetNode().ActiveInHierarchy()) titles.push_back(entry->Title());
    }
    return titles;
  }
  void TapNode(const platform::Node* node) {
    ASSERT_NE(node, nullptr);
    host->Tap(host->ScreenCenterOf(*node));
    host->Advance(0.6);
  }
  std::string CodeOnSettings() const {
    const platform::Node* code = Find("SettingsPref")->FindDescendant("Language")->FindChild("Code");
    return code->GetComponent<platform::Text>()->String();
  }
};

// A tag the tables lack would blank its text; an English table that drifted from the code's
// English would change what the player reads. Both show on the scene as it is built.
TEST_F(LanguageTest, EveryTaggedTextIsInTheTablesAndTheEnglishTableReadsAsTheCode) {
  Open(617);
  world->Advance(0.3);
  app->Hud().OnNewPressed();  // the play menu's entries
  world->Advance(0.05);
  auto* manager = LocalizationManager::instance();
  ASSERT_NE(manager, nullptr);
  const auto texts = TaggedTexts();
  ASSERT_FALSE(texts.empty());
  for (LocalizedText* text : texts) {
    const LocalizationBase& base = text->localization;
    SCOPED_TRACE(text->GetNode().Name() + " " + base.txtTag);
    for (const auto& tag : base.GetTags()) {
      if (tag == LocalizationBase::SKIP_TRANSLATION) continue;
      EXPECT_TRUE(manager->GetTextWithTag(tag)) << "no text for " << tag;
    }
    for (const auto& extra : base.additionalTags) {
      EXPECT_EQ(manager->GetTextWithTag(extra.tag).value_or("<none>"), extra.defaultText) << extra.tag;
    }
    if (base.additionalTags.empty() && base.txtTag != LocalizationBase::SKIP_TRANSLATION) {
      EXPECT_EQ(manager->GetTextWithTag(base.txtTag).value_or("<none>"), base.GetDefaultText(base.txtTag, "<none>"));
    }
  }
}

// The HUD and the play menu follow a change of language at once, and back; the deal's number
// and the counters' values are the game's own and stay as they are.
TEST_F(LanguageTest, TheHudAndThePlayMenuFollowTheLanguageAndKeepTheirNumbers) {
  Open(617);
  world->Advance(0.3);
  ASSERT_TRUE(Play({solver::Place::Column(0), solver::Place::Cell(0), 1}));
  world->Advance(0.5);
  app->Hud().OnNewPressed();
  world->Advance(0.05);
  const std::vector<std::string> english = MenuTitles();
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(HudText("Undo/Caption"), "Undo");
  EXPECT_EQ(HudText("DealNumber"), "Deal 617");
  EXPECT_EQ(HudText("Moves/Text"), "<color=#F3BE20>Moves:</color>  1 ");

  Choose("DE");
  EXPECT_EQ(HudText("Undo/Caption"), "Zurück");
  EXPECT_EQ(HudText("Settings/Caption"), "Optionen");
  EXPECT_EQ(HudText("DealNumber"), "Spiel 617");
  EXPECT_EQ(HudText("Moves/Text"), "<color=#F3BE20>Züge:</color>  1 ");
  EXPECT_EQ(MenuTitles()[1], "Leicht");
  // A value the game writes later arrives in the language too.
  ASSERT_TRUE(Play({solver::Place::Column(1), solver::Place::Cell(1), 1}));
  world->Advance(0.5);
  EXPECT_EQ(HudText("Moves/Text"), "<color=#F3BE20>Züge:</color>  2 ");

  Choose("RU");
  EXPECT_EQ(HudText("Undo/Caption"), "Отмена");
  EXPECT_EQ(HudText("DealNumber"), "Расклад 617");

  Choose("EN");
  EXPECT_EQ(HudText("Undo/Caption"), "Undo");
  EXPECT_EQ(HudText("DealNumber"), "Deal 617");
  EXPECT_EQ(HudText("Moves/Text"), "<color=#F3BE20>Moves:</color>  2 ");
  EXPECT_EQ(MenuTitles(), english);
}

// The player's language is resolved once the game has started, kept in the store, and chosen
// again on the next start.
TEST_F(LanguageTest, AFirstStartKeepsTheDefaultLanguageAndTheNextStartKeepsTheChoice) {
  Open(617);
  world->Advance(0.3);
  auto* manager = LocalizationManager::instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->hasInitialized);
  EXPECT_TRUE(manager->IsActive());
  EXPECT_EQ(store.GetString("currentLanguage"), "EN");
  EXPECT_EQ(manager->GetTextWithTag("txtOK"), "OK");
  const auto russian = std::find_if(manager->allLocalizedLanaguages.begin(), manager->allLocalizedLanaguages.end(),
                                    [](const auto& l) { return l.languageCode == "RU"; });
  ASSERT_NE(russian, manager->allLocalizedLanaguages.end());
  manager->SetLocalizedLanguage(*russian);
  Close();
  EXPECT_EQ(LocalizationManager::instance(), nullptr);  // the world that made it destroyed it

  Open();
  world->Advance(0.3);
  manager = LocalizationManager::instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->currentLanaguage);
  EXPECT_EQ(manager->currentLanaguage->languageCode, "RU");
  EXPECT_EQ(manager->GetTextWithTag("txtYes"), "Да");
}

// The player's route: the settings window's language entry, the language screen, a tap on
// Russian; the window behind follows at once, and a restarted game is in Russian.
TEST_F(LanguageTest, TheLanguageChosenOnTheScreenHoldsAtOnceAndAfterARestart) {
  Open(617);
  world->Advance(0.3);
  TapNode(app->Hud().portraitLayout->FindDescendant("Settings"));
  ASSERT_TRUE(IsOpen("SettingsPref"));
  EXPECT_EQ(CodeOnSettings(), "EN");
  TapNode(Find("SettingsPref")->FindDescendant("Language"));
  ASSERT_TRUE(IsOpen(ui::LanguageSelection::kTemplate));
  auto* screen = Find(ui::LanguageSelection::kTemplate)->GetComponent<ui::LanguageSelection>();
  ASSERT_EQ(screen->Buttons().size(), 8u);
  ui::LanguageButton* russian = nullptr;
  for (ui::LanguageButton* button : screen->Buttons()) {
    if (button->currentButtonLanaguage.languageCode == "RU") russian = button;
  }
  ASSERT_NE(russian, nullptr);
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("language_screen_portrait.png")));
  TapNode(&russian->GetNode());
  EXPECT_TRUE(russian->isActiveLangauge);
  EXPECT_EQ(Find(ui::LanguageSelection::kTemplate)->FindDescendant("Title")->GetComponent<platform::Text>()->String(),
            "ЯЗЫК");
  TapNode(Find(ui::LanguageSelection::kTemplate)->FindDescendant("Close"));
  EXPECT_FALSE(IsOpen(ui::LanguageSelection::kTemplate));
  EXPECT_EQ(CodeOnSettings(), "RU");
  EXPECT_EQ(store.GetString("currentLanguage"), "RU");
  Close();

  Open();
  world->Advance(0.3);
  auto* manager = LocalizationManager::instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->currentLanaguage);
  EXPECT_EQ(manager->currentLanaguage->languageCode, "RU");
}

}  // namespace
}  // namespace e2e
