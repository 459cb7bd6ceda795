#include "GameFixture.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizedText.h"
#include "control/ManagerLogic.h"
#include "daily/CalendarIOManager.h"
#include "daily/CalendarTexts.h"
#include "control/stage/StageManager.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"
#include "ui/PopUpManager.h"
#include "ui/calendar/CalendarScreen.h"
#include "ui/windows/DialogWindowScreen.h"
#include "ui/windows/LanguageButton.h"
#include "ui/windows/LanguageSelection.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/ResultWindowScreen.h"
#include "ui/windows/SettingsScreen.h"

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
  // Every window of the game open at once, over the play menu.
  void OpenEveryWindow() {
    app->Hud().OnNewPressed();
    ui::PopUpManager& popUps = *ui::PopUpManager::instance();
    popUps.ShowSettings();
    popUps.ShowStats();
    popUps.ShowManual();
    popUps.ShowRule();
    popUps.ShowControl();
    popUps.ShowScoring();
    popUps.ShowDaily();
    popUps.ShowTips();
    popUps.ShowCardBack({});
    popUps.ShowCardFace({});
    popUps.ShowPlayBackground({});
    popUps.ShowCalendar();
    world->Advance(1.0);
  }
  // Shown texts with a letter in them that no tag follows, by node name.
  std::vector<std::string> UntaggedWords() const {
    std::vector<std::string> out;
    std::function<void(const platform::Node&)> visit = [&](const platform::Node& node) {
      if (!node.ActiveInHierarchy()) return;
      const auto* text = node.GetComponent<platform::Text>();
      // The cards' corner letters are part of the card art, like the indices of a printed deck;
      // the settings' language chip shows the language's code.
      const bool cardArt = node.Name() == "RankText" || node.Name().starts_with("FoundationMark");
      const bool languageCode = node.Name() == "Code" && node.Parent() && node.Parent()->Name() == "Language";
      const bool checkMark = node.Name() == "Tick";  // the choosers' mark on the chosen picture
      if (checkMark) return;
      if (text && !cardArt && !languageCode && !node.GetComponent<LocalizedText>() &&
          std::any_of(text->String().begin(), text->String().end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
        out.push_back(node.Name() + ": " + text->String());
      }
      for (const auto& child : node.Children()) visit(*child);
    };
    visit(world->Root());
    return out;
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
// English would change what the player reads; a text without a tag stays English. All three
// show on the scene with every window open.
TEST_F(LanguageTest, EveryTextOfTheHudAndTheWindowsIsTaggedAndTheEnglishTableReadsAsTheCode) {
  Open(617);
  world->Advance(0.3);
  OpenEveryWindow();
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
  for (const std::string& untagged : UntaggedWords()) ADD_FAILURE() << "no tag: " << untagged;
}

// A won game's result window, its buttons and a dialog the settings open speak the language
// chosen before, follow a change while open, and keep the game's numbers as they are.
TEST_F(LanguageTest, TheResultWindowAndADialogSpeakTheLanguageAndKeepTheNumbers) {
  constexpr int kDeal = 1;
  Open(kDeal);
  world->Advance(0.3);
  Choose("DE");
  PlayToWin(Solution(kDeal));
  platform::Node* node = Find("ResultPref");
  ASSERT_NE(node, nullptr);
  const auto* result = node->GetComponent<ui::ResultWindowScreen>();
  ASSERT_NE(result, nullptr);
  const std::string score = std::to_string(Stage().managerLogic->score);
  EXPECT_EQ(result->headingText->String(), "GEWONNEN!");
  EXPECT_EQ(result->dealText->String(), "Spiel 1");
  EXPECT_EQ(result->currentScoreText->String(), score);
  ASSERT_FALSE(result->buttons.empty());
  EXPECT_EQ(result->buttons[0]->text->String(), "Neues Spiel");
  EXPECT_EQ(node->FindDescendant("ScoreRow")->FindChild("Caption")->GetComponent<platform::Text>()->String(), "Punkte");

  Choose("FR");
  EXPECT_EQ(result->headingText->String(), "GAGNÉ !");
  EXPECT_EQ(result->dealText->String(), "Donne 1");
  EXPECT_EQ(result->currentScoreText->String(), score);
  EXPECT_EQ(result->buttons[0]->text->String(), "Nouvelle partie");

  // The settings' score reset asks first, in the language of the moment.
  ui::PopUpManager::instance()->ShowSettings();
  world->Advance(1.0);
  auto* settings = Find(ui::SettingsScreen::kTemplate)->GetComponent<ui::SettingsScreen>();
  ASSERT_NE(settings, nullptr);
  settings->OnScoringReset();
  world->Advance(1.0);
  auto* dialog = Find("DialogPref")->GetComponent<ui::DialogWindowScreen>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->headText->String(), "EFFACER LE SCORE CUMULÉ");
  EXPECT_EQ(dialog->infoText->String(), "Le score cumulé sera effacé.\nÊtes-vous sûr ?");
  Choose("EN");
  EXPECT_EQ(dialog->headText->String(), "RESET CUMULATIVE SCORE");
  EXPECT_EQ(result->headingText->String(), "YOU WON!");
  EXPECT_EQ(result->buttons[0]->text->String(), "New Game");
}

// The calendar names its month, its weekdays and the chosen day in the player's language, each
// in the form that language uses; the day and the year stay the game's numbers.
TEST_F(LanguageTest, TheCalendarsMonthAndDayNamesFollowTheLanguage) {
  Open(617);
  world->Advance(0.3);
  ui::PopUpManager::instance()->ShowCalendar();
  world->Advance(1.0);
  platform::Node* window = Find(ui::CalendarScreen::kTemplate);
  ASSERT_NE(window, nullptr);
  const auto* calendar = window->GetComponent<ui::CalendarScreen>();
  ASSERT_NE(calendar, nullptr);
  ASSERT_GE(calendar->currentMonth, 1);
  ASSERT_LE(calendar->currentMonth, 12);
  const std::string year = std::to_string(calendar->currentYear);
  const auto text = [&](const std::string& path) {
    platform::Node* node = window;
    for (std::size_t from = 0; node && from <= path.size();) {
      const auto slash = std::min(path.find('/', from), path.size());
      node = node->FindDescendant(path.substr(from, slash - from));
      from = slash + 1;
    }
    auto* t = node ? node->GetComponent<platform::Text>() : nullptr;
    return t ? t->String() : std::string("<none>");
  };
  const auto month = static_cast<std::size_t>(calendar->currentMonth - 1);
  const std::string english = daily::CalendarIOManager::monthName[month];
  EXPECT_EQ(text("MonthYear"), daily::CalendarTexts::Upper(english) + " " + year);
  EXPECT_EQ(text("WeekdayMON"), "MON");
  const std::string day = text("SelectedDay/Text");
  ASSERT_TRUE(day.starts_with(english + " ")) << day;
  const std::string dayNumber = day.substr(english.size() + 1);

  static const char* const kRussianMonths[] = {"ЯНВАРЬ", "ФЕВРАЛЬ", "МАРТ", "АПРЕЛЬ", "МАЙ", "ИЮНЬ", "ИЮЛЬ",
                                               "АВГУСТ", "СЕНТЯБРЬ", "ОКТЯБРЬ", "НОЯБРЬ", "ДЕКАБРЬ"};
  static const char* const kRussianOfMonths[] = {"января", "февраля", "марта", "апреля", "мая", "июня", "июля",
                                                 "августа", "сентября", "октября", "ноября", "декабря"};
  Choose("RU");
  EXPECT_EQ(text("MonthYear"), std::string(kRussianMonths[month]) + " " + year);
  EXPECT_EQ(text("WeekdayMON"), "ПН");
  EXPECT_EQ(text("WeekdaySUN"), "ВС");
  const auto* selected = window->FindDescendant("SelectedDay")->FindChild("Text")->GetComponent<platform::Text>();
  EXPECT_EQ(selected->String(), dayNumber + " " + kRussianOfMonths[month]);

  Choose("EN");
  EXPECT_EQ(text("MonthYear"), daily::CalendarTexts::Upper(english) + " " + year);
  EXPECT_EQ(selected->String(), day);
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
  EXPECT_EQ(HudText("Undo/Caption"), "Rückgängig");
  EXPECT_EQ(HudText("Settings/Caption"), "Optionen");
  EXPECT_EQ(HudText("DealNumber"), "Spiel 617");
  EXPECT_EQ(HudText("Moves/Text"), "<color=#F3BE20>Züge:</color>  1 ");
  EXPECT_EQ(MenuTitles()[1], "Leicht");
  // A value the game writes later arrives in the language too.
  ASSERT_TRUE(Play({solver::Place::Column(1), solver::Place::Cell(1), 1}));
  world->Advance(0.5);
  EXPECT_EQ(HudText("Moves/Text"), "<color=#F3BE20>Züge:</color>  2 ");

  Choose("RU");
  EXPECT_EQ(HudText("Undo/Caption"), "Ход назад");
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
