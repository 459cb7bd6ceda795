#include "game/driver/WindowGallery.h"

#include <algorithm>

#include "control/stage/IStageWindows.h"
#include "control/solve/LosingMove.h"
#include "control/stage/StageManager.h"
#include "game/GameApp.h"
#include "game/GameShell.h"
#include "game/GameStartup.h"
#include "game/ReviewServices.h"
#include "game/driver/GameDriver.h"
#include "platform/SqlitePrefStore.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "services/localization/TaggedText.h"
#include "shell/LoadingScreen.h"
#include "storage/GameSettings.h"
#include "shell/LoadingTips.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"

namespace game {
namespace {

using Open = std::function<bool(GameApp&, GameDriver&)>;

// A button of the top window, pressed as a finger would.
bool PressInTop(GameApp& app, GameDriver& driver, const std::string& window, const std::string& button) {
  const ui::PopUpManager& popUps = app.PopUps();
  platform::Node* top = popUps.holder ? popUps.holder->FindChild(window) : nullptr;
  return top && driver.TapNode(GameDriver::ShownDescendant(*top, button));
}

Open HudButton(const std::string& name) {
  return [name](GameApp&, GameDriver& driver) { return driver.TapNode(driver.HudButton(name)); };
}

Open PlayMenu(const std::string& entry) {
  return [entry](GameApp&, GameDriver& driver) { return driver.ChoosePlayMenu(entry); };
}

// A window of the stack opened by its manager, then left to slide in.
Open Shown(void (ui::PopUpManager::*show)()) {
  return [show](GameApp& app, GameDriver& driver) {
    (app.PopUps().*show)();
    driver.Settle();
    return true;
  };
}

Open Chooser(void (ui::PopUpManager::*show)(std::function<void()>)) {
  return [show](GameApp& app, GameDriver& driver) {
    (app.PopUps().*show)({});
    driver.Settle();
    return true;
  };
}

// As the game's own buttons of these windows end by closing them.
void CloseTop() {
  if (ui::PopUpManager* manager = ui::PopUpManager::instance()) manager->Close();
}

// The controller's own windows, with what it puts in them at the end of a game.
bool ShowResult(GameApp& app, GameDriver& driver) {
  control::IStageWindows* windows = app.Stage().Windows();
  if (!windows) return false;
  using Line = control::StageResultLine;
  windows->ShowResult(app.Stage().TableDeal(),
                      {{Line::Kind::Number, 4210, 5180}, {Line::Kind::Time, 754, 402}, {Line::Kind::Number, 96, 83}},
                      {83, 402, 79, true}, true,
                      {{control::StageCaption::NewGame, 2, CloseTop}, {control::StageCaption::ReplayDeal, 0, CloseTop}});
  driver.Settle();
  return true;
}

bool ShowWin(GameApp& app, GameDriver& driver) {
  control::IStageWindows* windows = app.Stage().Windows();
  if (!windows) return false;
  windows->ShowWin({});
  // Past the stars' entrance, well before the window closes itself.
  driver.Wait(1.0);
  return true;
}

bool ShowDialog(GameApp& app, GameDriver& driver) {
  control::IStageWindows* windows = app.Stage().Windows();
  if (!windows) return false;
  windows->ShowDialog(control::StageQuestion::RetryGame,
                      {{control::StageCaption::NewGame, 2, CloseTop}, {control::StageCaption::Restart, 0, CloseTop}});
  driver.Settle();
  return true;
}

// The longest move the coach names: a run of four from a column to a column, late in a game.
const control::LosingMove kLongMove{{solver::Place::Column(7), solver::Place::Column(2), 4}, 23, 123};

bool ShowLosingMoveWarning(GameApp& app, GameDriver& driver) {
  control::IStageWindows* windows = app.Stage().Windows();
  if (!windows) return false;
  windows->AskAboutLosingMove(kLongMove, {{control::StageCaption::PlayIt, 2, CloseTop},
                                          {control::StageCaption::TakeItBack, 0, CloseTop, true}});
  driver.Settle();
  return true;
}

// A table the last move lost, as the HUD shows it: the LOST mark, Rewind in the button panel and
// the notice naming the move; then the longest of the coach's other notices.
bool ShowLostTable(GameApp& app, GameDriver& driver) {
  ui::HUDController& hud = app.Hud();
  hud.ShowWinnability(control::Winnability::LostByMove, true);
  hud.ShowLosingMove(kLongMove);
  driver.Settle();
  return true;
}

bool ShowCoachNotice(GameApp& app, GameDriver& driver) {
  app.Hud().ShowMessage(control::StageMessage::LostFromTheStart);
  driver.Settle();
  return true;
}

// The tip that takes the most room in the player's language: the tip box wraps, so the most
// letters make the most lines.
std::string LongestTip() {
  const auto letters = [](const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  std::string longest;
  std::ptrdiff_t most = -1;
  for (const auto& tip : shell::LoadingTips::Tagged()) {
    const std::ptrdiff_t count = letters(services::localization::Translate(tip));
    if (count > most) {
      most = count;
      longest = tip.text;
    }
  }
  return longest;
}

// The loading screen as the start shows it, over everything, part way through its stages.
bool ShowLoading(GameApp& app, GameDriver& driver) {
  platform::World& world = app.World();
  platform::Node* holder = world.Root().CreateChild(GameShell::kPreloadScene);
  shell::LoadingScreen& screen = shell::LoadingScreen::Build(*holder, world);
  screen.ShowTip(LongestTip());
  screen.ShowVersion("v" FREECELL_VERSION);
  screen.SetProgress(7.0f / 13.0f);
  driver.Settle();
  return true;
}

// The start-up's notices, shown as the game shows them once the table is in.
Open Notice(GameStartup::Notice (*notice)()) {
  return [notice](GameApp& app, GameDriver& driver) {
    const GameStartup::Notice told = notice();
    app.ShowNotice(told.head, told.text);
    driver.Settle();
    return true;
  };
}

bool ShowRateUs(GameApp& app, GameDriver& driver) {
  app.Reviews().ShowRateUs();
  driver.Settle();
  return true;
}

GameStartup::Notice KeptAsideNotice() {
  // The longest name a kept-aside store is given in practice.
  return GameStartup::SavedDataNotice(std::string(platform::SqlitePrefStore::kFileName) + ".corrupt-12");
}

}  // namespace

const std::vector<WindowGallery::Entry>& WindowGallery::Entries() {
  static const std::vector<Entry> entries{
      {"Table", "", [](GameApp&, GameDriver&) { return true; }},
      {"PlayMenu", "", [](GameApp&, GameDriver& driver) { return driver.OpenPlayMenu(); }},
      {"NumberedDeal", "", PlayMenu("Numbered Deal")},
      {"Statistics", "StatsPref", PlayMenu("Stats")},
      {"History", "StatsPref",
       [](GameApp& app, GameDriver& driver) {
         return driver.ChoosePlayMenu("Stats") && PressInTop(app, driver, "StatsPref", "History");
       }},
      {"ResetStatsDialog", "DialogPref",
       [](GameApp& app, GameDriver& driver) {
         return driver.ChoosePlayMenu("Stats") && PressInTop(app, driver, "StatsPref", "Reset");
       }},
      {"Calendar", "CalendarPref", HudButton("Calendar")},
      {"Collection", "CollectionPref",
       [](GameApp& app, GameDriver& driver) {
         return driver.TapNode(driver.HudButton("Calendar")) && PressInTop(app, driver, "CalendarPref", "Collection");
       }},
      {"Nickname", "InputPref",
       [](GameApp& app, GameDriver& driver) {
         return driver.TapNode(driver.HudButton("Calendar")) && PressInTop(app, driver, "CalendarPref", "Nickname");
       }},
      {"Manual", "ManualPref", HudButton("Manual")},
      {"Rules", "RulePref", Shown(&ui::PopUpManager::ShowRule)},
      {"Controls", "ControlPref", Shown(&ui::PopUpManager::ShowControl)},
      {"Scoring", "ScoringPref", Shown(&ui::PopUpManager::ShowScoring)},
      {"DailyHelp", "DailyPref", Shown(&ui::PopUpManager::ShowDaily)},
      {"Tips", "TipsPref", Shown(&ui::PopUpManager::ShowTips)},
      {"Settings", "SettingsPref", HudButton("Settings")},
      {"Language", "LanguagePref",
       [](GameApp& app, GameDriver& driver) {
         return driver.TapNode(driver.HudButton("Settings")) && PressInTop(app, driver, "SettingsPref", "Language");
       }},
      {"CardBack", "CardBackPref", Chooser(&ui::PopUpManager::ShowCardBack)},
      {"CardFace", "CardFacePref", Chooser(&ui::PopUpManager::ShowCardFace)},
      {"Background", "PlayBackgroundPref", Chooser(&ui::PopUpManager::ShowPlayBackground)},
      {"Dialog", "DialogPref", ShowDialog},
      {"Win", "WinPref", ShowWin},
      {"Result", "ResultPref", ShowResult},
      {"LosingMoveWarning", "DialogPref", ShowLosingMoveWarning},
      {"LostTable", "", ShowLostTable},
      {"CoachNotice", "", ShowCoachNotice},
      {"SavedDataNotice", "DialogPref", Notice(KeptAsideNotice)},
      {"CantSaveNotice", "DialogPref", Notice(GameStartup::CantSaveNotice)},
      {"RateUs", "DialogPref", ShowRateUs},
      {"Loading", "", ShowLoading},
  };
  return entries;
}

const std::vector<WindowGallery::Shape>& WindowGallery::Shapes() {
  static const std::vector<Shape> shapes{
      {"1920x1080", 1920, 1080},
      {"1280x800", 1280, 800},
      {"1600x1200", 1600, 1200},
      {"2560x1080", 2560, 1080},
      {"1080x1920", 1080, 1920},
  };
  return shapes;
}

platform::StageRect WindowGallery::Shape::Stage() const {
  return platform::FitStage(width, height,
                            width > height ? platform::Orientation::Landscape : platform::Orientation::Portrait);
}

void WindowGallery::Dismiss(GameApp& app, GameDriver& driver) {
  if (platform::Node* loading = app.World().Root().FindChild(GameShell::kPreloadScene)) loading->Destroy();
  ui::PopUpManager& popUps = app.PopUps();
  // Bounded: a window that will not close must not hang the caller.
  for (int i = 0; i < 16 && !popUps.OpenWindows().empty(); ++i) {
    popUps.Close();
    driver.Settle();
  }
  ui::HUDController& hud = app.Hud();
  // As the player closes them: the numbered deal's Close goes back to the play menu, and the
  // Play button closes that.
  if (hud.numberedDealWindow && hud.numberedDealWindow->isOpened()) {
    for (const ui::PopUpButton* button : hud.numberedDealWindow->popUpButtons) {
      if (button->GetNode().ActiveInHierarchy() && GameDriver::Titled(*button, "Close")) driver.TapNode(&button->GetNode());
    }
  }
  if (hud.popUpWindow && hud.popUpWindow->isOpened()) hud.OnNewPressed();
  // The coach's screens leave a notice and the mark of a lost table: back to the table's own.
  for (platform::Node* panel : hud.hintsShow) panel->SetActive(false);
  hud.ShowWinnability(app.Stage().GetWinnability(), storage::GameSettings::instance().isWinnableMarkSet);
  driver.Settle();
}

}  // namespace game
