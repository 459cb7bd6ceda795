// Every window the player can open, left by each of its ways out (its buttons, its close button,
// Escape), with pointer taps and key presses: afterwards the next window is in front, or the table
// is back and takes a move. No way out quits the game.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "support/SettingsPages.h"

#include "control/LevelManager.h"
#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "control/stage/StageManager.h"
#include "game/ReviewServices.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/BackScreen.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"
#include "ui/windows/DialogWindowScreen.h"

namespace e2e {
namespace {

constexpr int kDeal = 1;

class WindowExitsTest : public GameFixture {
 public:
  // Public: the steps are lambdas that take the fixture as an argument.
  using Step = std::function<void(WindowExitsTest&)>;
  // One way out of a window and what is in front afterwards ("" the table).
  struct Way {
    std::string name;
    Step take;
    std::string next;
  };

  void OnWorldMade() override { quits = 0; }

  void OpenTable() {
    Open(kDeal);
    ui::BackScreen::instance()->onQuit = [this] { ++quits; };
  }

  // What the player faces: the window in front (a dialog named by its head), the HUD's play menu
  // or numbered deal, the bar of a solution playing, or "" for the bare table.
  std::string Facing() const {
    if (const platform::Node* window = Front()) {
      std::string name = window->Name();
      if (const auto* dialog = window->GetComponent<ui::DialogWindowScreen>()) name += " " + dialog->headText->String();
      return name;
    }
    const ui::HUDController& hud = app->Hud();
    if (hud.numberedDealWindow->isOpened()) return "NumberedDeal";
    if (hud.popUpWindow->isOpened()) return "PlayMenu";
    if (hud.solutionBar && hud.solutionBar->ActiveInHierarchy()) return "SolutionBar";
    return "";
  }
  platform::Node* Front() const {
    const ui::PopUpData* front = app->PopUps().animator->Front();
    return front && !front->alive.expired() ? front->obj : nullptr;
  }

  void Escape() {
    host->Key(platform::Key::Escape);
    driver->Settle();
  }
  // Taps the shown node at the end of the path of names, from the window in front.
  void TapIn(const std::vector<std::string>& path) {
    platform::Node* node = Front();
    ASSERT_NE(node, nullptr);
    if (platform::Node* chip = test_support::SettingsPageChipFor(node->FindDescendant(path.front()))) {
      ASSERT_TRUE(driver->TapNode(chip));
    }
    for (const std::string& name : path) {
      ASSERT_NE(node, nullptr);
      node = game::GameDriver::ShownDescendant(*node, name);
    }
    ASSERT_TRUE(driver->TapNode(node)) << path.back() << " is not shown";
  }
  // The index-th button of a dialog, input, collection or result window.
  void TapButton(std::size_t index) {
    platform::Node* window = Front();
    ASSERT_NE(window, nullptr);
    platform::Node* row = game::GameDriver::ShownDescendant(*window, "Buttons");
    ASSERT_NE(row, nullptr);
    ASSERT_LT(index, row->ChildCount());
    ASSERT_TRUE(driver->TapNode(row->Child(index)));
  }
  void OpenPlayMenu() { ASSERT_TRUE(driver->OpenPlayMenu()); }
  // A button of the HUD's numbered-deal window, by its English title.
  void TapNumbered(const std::string& title) {
    for (const ui::PopUpButton* button : app->Hud().numberedDealWindow->popUpButtons) {
      if (button->GetNode().ActiveInHierarchy() && game::GameDriver::Titled(*button, title)) {
        ASSERT_TRUE(driver->TapNode(&button->GetNode()));
        return;
      }
    }
    FAIL() << "no " << title;
  }
  void TapHud(const std::string& name) { ASSERT_TRUE(driver->TapNode(driver->HudButton(name))) << name; }
  void Choose(const std::string& entry) { ASSERT_TRUE(driver->ChoosePlayMenu(entry)) << entry; }
  void PlayDaily() { ASSERT_TRUE(driver->PlayDaily()); }

  // The table is back: no window over it, the HUD shown, and a tap sends a card on.
  void ExpectPlayable() {
    EXPECT_EQ(Facing(), "");
    EXPECT_FALSE(app->Hud().WinGame) << "the HUD is hidden";
    const int before = Stage().managerLogic->moves;
    bool moved = false;
    for (int c = 0; c < 8 && !moved; ++c) {
      TapTop(solver::Place::Column(c));
      moved = Stage().managerLogic->moves > before;
    }
    EXPECT_TRUE(moved) << "no move was taken\n" << driver->Report();
  }

  // Each way out from a fresh start: the window opened by its route, left that way.
  void Walk(const std::string& window, const Step& open, const std::vector<Way>& ways) {
    for (const Way& way : ways) {
      SCOPED_TRACE(window + ", " + way.name);
      OpenTable();
      open(*this);
      ASSERT_EQ(Facing(), window);
      way.take(*this);
      EXPECT_EQ(quits, 0);
      if (way.next.empty()) {
        ExpectPlayable();
      } else {
        EXPECT_EQ(Facing(), way.next);
      }
    }
  }

  static Way EscapeTo(const std::string& next) {
    return {"Escape", [](WindowExitsTest& t) { t.Escape(); }, next};
  }
  static Way Tap(const std::vector<std::string>& path, const std::string& next) {
    return {path.back(), [path](WindowExitsTest& t) { t.TapIn(path); }, next};
  }
  static Way Button(std::size_t index, const std::string& name, const std::string& next) {
    return {name, [index](WindowExitsTest& t) { t.TapButton(index); }, next};
  }

  static void OpenSettings(WindowExitsTest& t) {
    // The dialogs these two open ask first; nothing is opened from them here.
    t.app->PopUps().services.openUrl = [](const std::string&) {};
    t.app->PopUps().services.openPrivacyPolicy = [] {};
    t.TapHud("Settings");
  }
  static void OpenCalendar(WindowExitsTest& t) { t.TapHud("Calendar"); }
  static void OpenStats(WindowExitsTest& t) { t.Choose("Stats"); }

  // Solve From Here, then the bar's exit while the solution plays: the frames run without
  // waiting for a still table, which the playing solution never is.
  void OpenSolutionExit() {
    ASSERT_TRUE(driver->WaitForVerdict());
    ASSERT_TRUE(driver->OpenPlayMenu());
    const ui::PopUpButton* solve = nullptr;
    for (const ui::PopUpButton* entry : app->Hud().popUpWindow->popUpButtons) {
      if (entry->GetNode().ActiveInHierarchy() && game::GameDriver::Titled(*entry, "Solve From Here")) solve = entry;
    }
    ASSERT_NE(solve, nullptr);
    host->Tap(host->ScreenCenterOf(solve->GetNode()));
    host->Advance(0.5);
    ASSERT_TRUE(Stage().IsPlayingSolution());
    platform::Node* exit = app->Hud().solutionBar->FindDescendant("SolutionExit");
    ASSERT_NE(exit, nullptr);
    host->Tap(host->ScreenCenterOf(*exit));
    driver->Settle();
  }

  // The review's store page opens nothing on this machine.
  void KeepStorePageShut() { app->Reviews().openUrl = [](const std::string&) {}; }
  void ShowNotice() { app->ShowNotice("DATA RESET", "The saved data could not be read."); }

  void WinWithoutEffects() {
    storage::GameSettings::instance().isEffectSet = false;
    PlayToWin(Solution(kDeal));
  }

  int quits = 0;
};

TEST_F(WindowExitsTest, Menu) {
  Walk("MenuPref", [](WindowExitsTest& t) { t.TapHud("Menu"); },
       {Tap({"Play"}, ""), Tap({"DailyChallenge"}, "CalendarPref"), Tap({"Settings"}, "SettingsPref"), EscapeTo("")});
}

TEST_F(WindowExitsTest, Settings) {
  Walk("SettingsPref", OpenSettings,
       {Tap({"Close"}, ""), Tap({"LeaveButtons", "Back"}, ""), EscapeTo(""),
        Tap({"CardSlot", "Option1"}, "DialogPref CHANGE SETTING"), Tap({"Background"}, "PlayBackgroundPref"),
        Tap({"CardBack"}, "CardBackPref"), Tap({"CardFace"}, "CardFacePref"), Tap({"Language"}, "LanguagePref"),
        Tap({"ScoreButtons", "Reset Score"}, "DialogPref RESET CUMULATIVE SCORE"),
        Tap({"ScoreButtons", "Statistics"}, "StatsPref"), Tap({"HelpButtons", "Rules"}, "RulePref"),
        Tap({"HelpButtons", "Privacy Policy"}, "DialogPref Privacy Policy"),
        Tap({"LeaveButtons", "Feedback"}, "DialogPref We appreciate your feedback")});
}

TEST_F(WindowExitsTest, SettingsDialogs) {
  struct Dialog {
    std::vector<std::string> opener;
    std::string head;
  };
  const Dialog dialogs[] = {
      {{"CardSlot", "Option1"}, "CHANGE SETTING"},
      {{"ScoreButtons", "Reset Score"}, "RESET CUMULATIVE SCORE"},
      {{"HelpButtons", "Privacy Policy"}, "Privacy Policy"},
      {{"LeaveButtons", "Feedback"}, "We appreciate your feedback"},
  };
  for (const Dialog& dialog : dialogs) {
    const bool endsTheGame = dialog.head == "CHANGE SETTING";
    Walk("DialogPref " + dialog.head,
         [&dialog](WindowExitsTest& t) {
           OpenSettings(t);
           t.TapIn(dialog.opener);
         },
         {Button(0, "Ok", endsTheGame ? "" : "SettingsPref"), Button(1, "Cancel", "SettingsPref"),
          EscapeTo("SettingsPref")});
  }
}

TEST_F(WindowExitsTest, SettingsChoosers) {
  const std::pair<const char*, const char*> choosers[] = {
      {"Background", "PlayBackgroundPref"}, {"CardBack", "CardBackPref"}, {"CardFace", "CardFacePref"}};
  for (const auto& [opener, window] : choosers) {
    Walk(window,
         [opener = std::string(opener)](WindowExitsTest& t) {
           OpenSettings(t);
           t.TapIn({opener});
         },
         {Tap({"Close"}, "SettingsPref"), Tap({"Back"}, "SettingsPref"), EscapeTo("SettingsPref")});
  }
  Walk("LanguagePref",
       [](WindowExitsTest& t) {
         OpenSettings(t);
         t.TapIn({"Language"});
       },
       {Tap({"Close"}, "SettingsPref"), EscapeTo("SettingsPref")});
}

// The guard of a daily challenge left with another draw: its Close and Escape alike put the
// challenge's draw back.
TEST_F(WindowExitsTest, DailyChallengeGuard) {
  const Way ways[] = {Button(0, "Close", "SettingsPref"), EscapeTo("SettingsPref")};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    OpenTable();
    PlayDaily();
    storage::GameSettings& settings = storage::GameSettings::instance();
    ASSERT_TRUE(settings.isCalendarGame);
    settings.isOneCardSet = !settings.calendarIsOneCardSet;
    OpenSettings(*this);
    TapIn({"LeaveButtons", "Back"});
    ASSERT_EQ(Facing(), "DialogPref CAN NOT BE CHANGED!");
    way.take(*this);
    EXPECT_EQ(settings.isOneCardSet, settings.calendarIsOneCardSet);
    EXPECT_EQ(Facing(), way.next);
  }
}

TEST_F(WindowExitsTest, StatisticsAndItsReset) {
  Walk("StatsPref", OpenStats,
       {Tap({"Close"}, ""), Tap({"Back"}, ""), EscapeTo(""), Tap({"Reset"}, "DialogPref RESET STATS")});
  Walk("DialogPref RESET STATS",
       [](WindowExitsTest& t) {
         OpenStats(t);
         t.TapIn({"Reset"});
       },
       {Button(0, "Ok", "StatsPref"), Button(1, "Cancel", "StatsPref"), EscapeTo("StatsPref")});
}

TEST_F(WindowExitsTest, ManualAndItsPages) {
  const auto openManual = [](WindowExitsTest& t) { t.TapHud("Manual"); };
  Walk("ManualPref", openManual,
       {Tap({"Close"}, ""), EscapeTo(""), Tap({"Rules"}, "RulePref"), Tap({"Controls"}, "ControlPref"),
        Tap({"Scoring"}, "ScoringPref"), Tap({"Daily Challenge"}, "DailyPref"), Tap({"Tips"}, "TipsPref"),
        Tap({"Review This Game"}, "DialogPref REVIEW THIS GAME")});
  Walk("DialogPref REVIEW THIS GAME",
       [openManual](WindowExitsTest& t) {
         t.KeepStorePageShut();
         openManual(t);
         t.TapIn({"Review This Game"});
       },
       {Button(0, "OK", "ManualPref"), Button(1, "Close", "ManualPref"), EscapeTo("ManualPref")});
  Walk("RulePref",
       [openManual](WindowExitsTest& t) {
         openManual(t);
         t.TapIn({"Rules"});
       },
       {Tap({"Close"}, "ManualPref"), Tap({"Back"}, "ManualPref"), EscapeTo("ManualPref")});
}

// The nickname's Save is left out: whether it takes the name is the nickname's own matter.
TEST_F(WindowExitsTest, CalendarAndItsWindows) {
  Walk("CalendarPref", OpenCalendar,
       {Tap({"Close"}, ""), EscapeTo(""), Tap({"Play"}, ""), Tap({"Nickname"}, "InputPref"),
        Tap({"Collection"}, "CollectionPref")});
  Walk("InputPref",
       [](WindowExitsTest& t) {
         OpenCalendar(t);
         t.TapIn({"Nickname"});
       },
       {Button(0, "Cancel", "CalendarPref"), EscapeTo("CalendarPref")});
  Walk("CollectionPref",
       [](WindowExitsTest& t) {
         OpenCalendar(t);
         t.TapIn({"Collection"});
       },
       {Button(0, "Return to Callendar", "CalendarPref"), EscapeTo("CalendarPref")});
}

// A notice the start-up gives (a damaged store, say) over the table.
TEST_F(WindowExitsTest, StartUpNotice) {
  Walk("DialogPref DATA RESET", [](WindowExitsTest& t) { t.ShowNotice(); }, {Button(0, "OK", ""), EscapeTo("")});
}

TEST_F(WindowExitsTest, ResultWindow) {
  Walk("ResultPref", [](WindowExitsTest& t) { t.WinWithoutEffects(); },
       {Button(0, "New Game", ""), Button(1, "Replay this deal", ""), EscapeTo("")});
}

// Escape on the exit question goes back to the paused solution, whose bar plays it on.
TEST_F(WindowExitsTest, SolutionExitQuestion) {
  Walk("DialogPref EXIT FROM SOLUTION", [](WindowExitsTest& t) { t.OpenSolutionExit(); },
       {Button(0, "New Game", ""), Button(1, "Restart", ""), EscapeTo("SolutionBar")});
}

TEST_F(WindowExitsTest, PlayMenuAndNumberedDeal) {
  Walk("PlayMenu", [](WindowExitsTest& t) { t.OpenPlayMenu(); },
       {EscapeTo(""), {"Stats", [](WindowExitsTest& t) { t.Choose("Stats"); }, "StatsPref"},
        {"Easy", [](WindowExitsTest& t) { t.Choose("Easy"); }, ""},
        {"Daily Challenge", [](WindowExitsTest& t) { t.Choose("Daily Challenge"); }, "CalendarPref"},
        {"Numbered Deal", [](WindowExitsTest& t) { t.Choose("Numbered Deal"); }, "NumberedDeal"},
        {"Restart This Game", [](WindowExitsTest& t) { t.Choose("Restart This Game"); }, ""}});
  Walk("NumberedDeal", [](WindowExitsTest& t) { t.Choose("Numbered Deal"); },
       {EscapeTo(""), {"Deal", [](WindowExitsTest& t) { t.TapNumbered("Deal"); }, ""},
        {"Close", [](WindowExitsTest& t) { t.TapNumbered("Close"); }, "PlayMenu"}});
}

// "New Game" on the exit question deals afresh, as F2 does, whatever deal the solution was
// playing: a hard deal gives another hard deal, a daily challenge a classic deal.
TEST_F(WindowExitsTest, TheExitQuestionsNewGameDealsAFreshDealOfTheDifficultyInPlay) {
  struct Case {
    const char* name;
    Step start;
    int difficulty;
  };
  const Case cases[] = {
      {"Hard", [](WindowExitsTest& t) { t.Choose("Hard"); }, 2},
      {"Daily Challenge", [](WindowExitsTest& t) { t.PlayDaily(); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenTable();
    c.start(*this);
    const auto solved = Stage().DealInPlay();
    ASSERT_TRUE(solved.has_value());
    const int difficulty = Stage().GetDifficulty();
    if (c.difficulty >= 0) {
      ASSERT_EQ(difficulty, c.difficulty);
    }
    OpenSolutionExit();
    ASSERT_EQ(Facing(), "DialogPref EXIT FROM SOLUTION");
    TapButton(0);
    ASSERT_TRUE(Stage().DealInPlay().has_value());
    EXPECT_NE(*Stage().DealInPlay(), *solved) << "the solved deal was dealt again";
    EXPECT_FALSE(storage::GameSettings::instance().isCalendarGame);
    EXPECT_FALSE(storage::GameSettings::instance().isNumberedGame);
    EXPECT_EQ(Stage().GetDifficulty(), difficulty);
    if (difficulty == 2) {
      const auto& pool = control::LevelManager::HardLevelsSeeds();
      EXPECT_NE(std::find(pool.begin(), pool.end(), *Stage().DealInPlay()), pool.end()) << "not a hard deal";
    }
    ExpectPlayable();
  }
}

// The whole end of a won game by the back key alone: the win window gives way to the dance, the
// dance to the result window, and the result window to the next deal, which takes moves.
TEST_F(WindowExitsTest, EscapeWalksAWonGameFromTheWinWindowToTheNextDeal) {
  OpenTable();
  const table::DanceManager& dance = *app->View().danceIniter->danceManager;
  const auto moves = Solution(kDeal);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    std::string error;
    ASSERT_TRUE(Play(moves[i], &error)) << "move " << i + 1 << ": " << error;
  }
  RunUntil([this] { return IsOpen("WinPref"); });
  host->Key(platform::Key::Escape);
  host->Advance(0.5);
  EXPECT_TRUE(dance.isAnimate) << "the dance follows the win window";
  EXPECT_TRUE(OpenWindows().empty());

  // Mid-dance, with no window open yet.
  host->Advance(3.0);
  ASSERT_TRUE(dance.isAnimate);
  host->Key(platform::Key::Escape);
  host->Advance(0.1);
  EXPECT_EQ(quits, 0) << "the back key quit during the dance";
  EXPECT_TRUE(dance.isOutsideFlying) << "the dance is cut short as a tap cuts it";
  driver->Settle();
  ASSERT_EQ(OpenWindows(), std::vector<std::string>{"ResultPref"});

  const int won = app->Stats().gamesWon[0];
  Escape();
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(app->Stats().gamesWon[0], won);
  EXPECT_FALSE(Stage().managerLogic->isGameWin) << "a new deal is on the table";
  ExpectPlayable();
  // The next Escape, from the bare table, quits.
  host->Key(platform::Key::Escape);
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace e2e
