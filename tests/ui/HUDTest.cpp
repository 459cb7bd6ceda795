/*
 * Drives a real HUDController with simulated taps, keys and clock steps, then checks both what its
 * nodes show and what it asks of a controller. The fixture hands the HUD one fake behind three
 * interfaces and installs a recording analytics sender, so most tests compare the ordered strings
 * in `calls` or the pairs in `events`. Buttons are found by name in the portrait layout, while a
 * menu entry can be tapped once Play has opened the pop-up. Notices, slides and pulses run on the
 * host's clock, so their tests step time past the end before looking again. One test renders the
 * HUD and counts pixels instead of reading nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/input/Keys.h"
#include "table/ICardActions.h"
#include "table/IHUDActions.h"
#include "services/analytics/IPlayerStatSender.h"
#include "services/analytics/PlayerStat.h"
#include "ui/hud/HideBottomPanelAnim.h"
#include "ui/hud/HUDController.h"
#include "control/stage/IHUDGameActions.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"
#include "platform/scene/RoundedRect.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/UiButton.h"

namespace ui {
namespace {

using testing::UiFixture;

// The game controller as the HUD sees it; it writes down every call and the daily flag at the
// moment of a new-game request.
class FakeController : public table::IHUDActions, public table::ICardActions, public control::IHUDGameActions {
 public:
  // Holds a reference to the live settings rather than a copy, so the values logged below are the
  // ones the HUD has written by the time of the call.
  explicit FakeController(storage::GameSettings& settings) : settings_(settings) {}
  void OnBackToMenuPressed() override { calls.push_back("BackToMenu"); }
  void OnShowManualPressed() override { calls.push_back("Manual"); }
  void OnOptionsPressed() override { calls.push_back("Options"); }
  void OnNewGamePressed() override {
    calls.push_back("NewGame");
    // Sampled inside the call because the flag reads false after the tap whichever way round the
    // HUD works; just the value seen here tells whether it was cleared before or after the
    // request.
    dailyAtNewGame.push_back(settings_.isCalendarGame);
  }
  void OnRestartPressed() override { calls.push_back("Restart"); }
  void OnDailyChallengePressed() override { calls.push_back("Daily"); }
  void OnStatisticPressed() override { calls.push_back("Stats"); }
  void OnHintsPressed() override { calls.push_back("Hint"); }
  void OnUndoPressed() override { calls.push_back("Undo"); }
  void OnRedoPressed() override { calls.push_back("Redo"); }
  void OnNoUsefulHintsPressed() override {}
  void OnExitSolution() override { calls.push_back("ExitSolution"); }
  // Empty overrides leave no trace, so a test cannot notice the HUD calling them; add a log entry
  // before relying on one.
  void OnOtherGamesPressed() override {}
  void OnClickCard(int, int) override {}
  void OnDropCard(int, int, const std::vector<int>&) override {}
  void OnClickDeck() override {}
  void OnTurnDeck() override {}
  // Counted apart from `calls`, because opening the play menu reports a click here and tests still
  // expect `calls` to be empty afterwards.
  void OnClickAnywhere() override { ++clicksAnywhere; }
  int GetDifficulty() const override { return difficulty; }
  // Stored without a log entry, so choosing Easy, Medium or Hard adds nothing but the new-game
  // request to `calls`.
  void SetDifficulty(int d) override { difficulty = d; }
  bool HasHint() const override { return hasHint; }
  // The interface passes no number, so the seed is read from the settings: "Numbered:11" proves
  // that the HUD had stored 11 before it asked for the deal.
  void NumberedNewGame() override { calls.push_back("Numbered:" + std::to_string(settings_.customSeed)); }
  void OnAuto() override { calls.push_back("Auto"); }
  void PauseSolution() override { calls.push_back("Pause"); }
  // Logs the enum's underlying value, so expected strings such as "Resume6" depend on the
  // numbering of table::Speed and change with it.
  void ResumeSolution(table::Speed speed) override { calls.push_back("Resume" + std::to_string(static_cast<int>(speed))); }
  void SolveFromHere() override { calls.push_back("Solve"); }
  void StepReplay(int direction) override { calls.push_back("Step " + std::to_string(direction)); }
  // Reports success whatever the places are, so the HUD sees its moves as accepted; a refused move
  // would need a switch of its own here.
  bool MovePlace(solver::Place from, solver::Place to) override {
    calls.push_back("Move " + from.ToString() + " " + to.ToString());
    return true;
  }
  bool TapPlace(solver::Place place) override {
    calls.push_back("Tap " + place.ToString());
    return true;
  }
  // An absent place means the mark is taken off and is logged as "-". The answer is false just for
  // the column whose index equals emptyColumn, which is how a test plays a place that has no cards
  // to select; the attempt is logged even when refused.
  bool MarkPlace(std::optional<solver::Place> place) override {
    calls.push_back("Mark " + (place ? place->ToString() : std::string("-")));
    return !place || place->kind != solver::PlaceKind::Column || place->index != emptyColumn;
  }
  void ShowLosingMove() override { calls.push_back("ShowLosingMove"); }
  void BackToWinnable() override { calls.push_back("BackToWinnable"); }
  void CopyPosition() override { calls.push_back("CopyPosition"); }
  void CopyGame() override { calls.push_back("CopyGame"); }
  void Paste() override { calls.push_back("Paste"); }
  // -1 matches no column index, so marks are accepted until a test sets it. The index counts from
  // 0 while the logged name counts from 1: with 2 here, the refused mark reads "Mark 3".
  int emptyColumn = -1;

  std::vector<std::string> calls;
  std::vector<bool> dailyAtNewGame;
  int clicksAnywhere = 0;
  int difficulty = 0;
  bool hasHint = false;

 private:
  storage::GameSettings& settings_;
};

// Stands in for the analytics transport and keeps the events in the order they were sent.
class RecordingSender : public services::analytics::IPlayerStatSender {
 public:
  void Send(const std::string& name, const services::analytics::PlayerStat& stat) override {
    // The pair stores copies, so an event can still be read after the sender's caller has dropped
    // its arguments.
    events.emplace_back(name, stat);
  }
  std::vector<std::pair<std::string, services::analytics::PlayerStat>> events;
};

// Gives each test a HUD wired to the fake and the recorder. The HUD itself is obtained from the
// fixture's world and held by reference, so this class does not destroy it.
class HUDTest : public UiFixture {
 protected:
  HUDTest() : controller(Settings()), hud(HUDController::Ensure(world)) {
    // The same object is passed three times, once for each interface it implements, so calls made
    // through different interfaces land in one list in their true order.
    hud.SetController(&controller, &controller, &controller);
    services::analytics::PlayerStat::InstallSender(&sender);
    host.Advance(0.05);
  }
  // The sender is installed as a plain pointer to a member. Taking it out in the destructor's body
  // matters, because the body runs before the members are destroyed; otherwise the pointer would
  // outlive the recorder and reach into the next test.
  ~HUDTest() override { services::analytics::PlayerStat::InstallSender(nullptr); }

  // Searches the portrait layout alone, and the name has to exist there because the result is
  // dereferenced at once.
  platform::Node& Button(const std::string& name) { return *hud.portraitLayout->FindDescendant(name); }
  // Gives the titles in slot order. The window keeps a list of button slots, and those switched
  // off are skipped, so the result is what the player can read.
  std::vector<std::string> MenuTitles() {
    std::vector<std::string> titles;
    for (PopUpButton* slot : hud.popUpWindow->popUpButtons) {
      if (slot->GetNode().ActiveSelf()) titles.push_back(slot->Title());
    }
    return titles;
  }
  // Unlike MenuTitles this does not ask whether the slot is active, so open the menu first: a
  // title left in a hidden slot would match too. A missing title throws, which gtest reports as a
  // failure of the test.
  PopUpButton& MenuEntry(const std::string& title) {
    for (PopUpButton* slot : hud.popUpWindow->popUpButtons) {
      if (slot->Title() == title) return *slot;
    }
    throw std::runtime_error("no entry " + title);
  }

  // Pixels of the last render inside the node's rectangle that are not the felt.
  int InkOn(const platform::Node& node, backends::Rgba8 felt) const {
    // The rectangle is in canvas units and the pixels are counted in screen units, so two opposite
    // corners are converted and then sorted.
    const platform::Rect rect = node.WorldRect();
    const platform::Vec2 a = world.CanvasToScreen({rect.Left(), rect.Bottom()});
    const platform::Vec2 b = world.CanvasToScreen({rect.Right(), rect.Top()});
    // Sorting with min and max makes the count independent of which way the screen's y axis runs:
    // corners at y 300 and 200 give the range 200 to 300. Clamping keeps a node that hangs over
    // the edge inside the image, so a left side at -12 becomes 0.
    const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x)));
    const int x1 = std::min(world.ScreenWidth(), static_cast<int>(std::max(a.x, b.x)));
    const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y)));
    const int y1 = std::min(world.ScreenHeight(), static_cast<int>(std::max(a.y, b.y)));
    // The comparison is exact, so a pixel that blends text with felt at a glyph's edge counts as
    // ink as well.
    return CountPixels(x0, y0, x1, y1, [felt](backends::Rgba8 p) { return p != felt; });
  }

  FakeController controller;
  HUDController& hud;
  RecordingSender sender;
  // Has to stay below `sender`: members are initialised in the order they are declared, and this
  // reference binds to a member of it.
  std::vector<std::pair<std::string, services::analytics::PlayerStat>>& events = sender.events;
};

// The checks alternate between bars 0 and 1, so a setter that updated just one layout's bar would
// be caught. The spaces after the tag and at the end belong to the expected text.
TEST_F(HUDTest, StatusBarTextsCarryTheirColourTagsAndBlanks) {
  const struct {
    int seconds;
    const char* text;
  } times[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {6000, "100:00"}};
  for (const auto& t : times) {
    hud.SetTime(t.seconds);
    EXPECT_EQ(hud.statusBars[0].timeText->String(), std::string("<color=#F3BE20>Time:</color>  ") + t.text + " ");
    EXPECT_EQ(hud.statusBars[1].time(), t.seconds);
  }
  hud.SetMove(12);
  hud.SetScore(250);
  EXPECT_EQ(hud.statusBars[0].moveText->String(), "<color=#F3BE20>Moves:</color>  12 ");
  EXPECT_EQ(hud.statusBars[1].scoreText->String(), "<color=#F3BE20>Score:</color>  250 ");
  // The reset has to rewrite the text as well as the stored value, so one check reads the string
  // and the other the number.
  hud.ResetStatusBars();
  EXPECT_EQ(hud.statusBars[0].moveText->String(), "<color=#F3BE20>Moves:</color>  0 ");
  EXPECT_EQ(hud.statusBars[0].score(), 0);
}

TEST_F(HUDTest, WithMoveAndTimeOffOnlyTheScoreShows) {
  // The third argument is the score. The first two cover moves and time, but both are false here,
  // so this test does not pin down which is which.
  hud.SetBarsVisibility(false, false, true);
  for (const StatusBar& bar : hud.statusBars) {
    EXPECT_FALSE(bar.moveTextContainer->ActiveSelf());
    EXPECT_FALSE(bar.timeTextContainer->ActiveSelf());
    EXPECT_TRUE(bar.scoreTextContainer->ActiveSelf());
  }
}

TEST_F(HUDTest, PlayTwiceClosesTheMenuWithoutChoosing) {
  Tap(Button("Play"));
  EXPECT_TRUE(hud.popUpWindow->isOpened());
  EXPECT_TRUE(hud.playClicked);
  // The order matters as well as the titles, since MenuTitles reads the slots one after another.
  EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"Stats", "Easy", "Medium", "Hard", "Daily Challenge",
                                                     "Numbered Deal", "Restart This Game", "Solve From Here",
                                                     "Copy position", "Copy game", "Paste"}));
  EXPECT_EQ(controller.clicksAnywhere, 1);
  Tap(Button("Play"));
  EXPECT_FALSE(hud.popUpWindow->isOpened());
  EXPECT_FALSE(hud.playClicked);
  // Opening and closing must not start, restart or deal anything; the click counter above is kept
  // outside this list for that reason.
  EXPECT_TRUE(controller.calls.empty());
}

// The text entries close the menu before the controller acts, so a pasted game opens on a table
// nothing covers.
TEST_F(HUDTest, TheTextEntriesCloseTheMenuThenAskTheController) {
  const std::pair<const char*, const char*> cases[] = {
      {"Copy position", "CopyPosition"}, {"Copy game", "CopyGame"}, {"Paste", "Paste"}};
  for (const auto& [entry, call] : cases) {
    SCOPED_TRACE(entry);
    // The fake lives through the whole loop, so its log is emptied on each pass, and the menu is
    // opened again because the previous entry closed it.
    controller.calls.clear();
    Tap(Button("Play"));
    Tap(MenuEntry(entry).GetNode());
    EXPECT_FALSE(hud.popUpWindow->isOpened());
    // Comparing with a list of one also rules out a second request made along with the expected
    // one.
    EXPECT_EQ(controller.calls, std::vector<std::string>{call});
  }
}

// Starting a game from the menu leaves daily mode, but the order differs by entry. Easy and Medium
// clear the flag and then ask for the game, so the fake samples false. Hard asks first, so it
// samples true and the flag falls afterwards. A controller that reads the flag during the request
// therefore sees a daily game in the Hard case.
TEST_F(HUDTest, HardClearsTheDailyFlagOnlyAfterTheNewGameRequest) {
  const struct {
    const char* entry;
    int difficulty;
    bool dailySeenByNewGame;
  } cases[] = {{"Easy", 0, false}, {"Medium", 1, false}, {"Hard", 2, true}};
  for (const auto& c : cases) {
    // Both flags start at the opposite of what is expected at the end, so the checks below prove
    // that the tapped entry changed them and not the pass before.
    Settings().isCalendarGame = true;
    Settings().randomDeal = false;
    controller.dailyAtNewGame.clear();
    Tap(Button("Play"));
    Tap(MenuEntry(c.entry).GetNode());
    EXPECT_EQ(controller.difficulty, c.difficulty) << c.entry;
    // One element means that exactly one new game was requested, and its value is the flag at that
    // moment.
    EXPECT_EQ(controller.dailyAtNewGame, std::vector<bool>{c.dailySeenByNewGame}) << c.entry;
    EXPECT_FALSE(Settings().isCalendarGame) << c.entry;
    EXPECT_TRUE(Settings().randomDeal) << c.entry;
    EXPECT_FALSE(hud.popUpWindow->isOpened()) << c.entry;
    EXPECT_FALSE(hud.playClicked) << c.entry;
  }
}

TEST_F(HUDTest, MenuEntriesReachTheController) {
  const struct {
    const char* entry;
    const char* call;
  } cases[] = {{"Stats", "Stats"}, {"Daily Challenge", "Daily"}, {"Restart This Game", "Restart"}};
  for (const auto& c : cases) {
    controller.calls.clear();
    Tap(Button("Play"));
    Tap(MenuEntry(c.entry).GetNode());
    EXPECT_EQ(controller.calls, std::vector<std::string>{c.call}) << c.entry;
    // The flag has to fall back after a choice, as the next pass uses the same button to open the
    // menu again.
    EXPECT_FALSE(hud.playClicked);
  }
}

// The label says what the controller dealt, in both layouts; a choice in the menus or a flag
// changed by a win is about the next game and leaves it alone.
TEST_F(HUDTest, TheModeLabelShowsTheModeOfTheDealInPlay) {
  host.Advance(0.05);
  // No mode has been announced yet, so this is the label's starting text.
  EXPECT_EQ(hud.playModes[0]->String(), "WINNING");
  hud.ShowGameMode(control::GameMode::Random);
  Tap(Button("Play"));
  // The fake deals nothing on a new-game request and so never announces a mode. That leaves
  // "RANDOM" as the right text although Easy was chosen. The daily flag is set after this tap
  // because the choice itself clears it.
  Tap(MenuEntry("Easy").GetNode());
  Settings().isCalendarGame = true;
  host.Advance(0.05);
  for (const platform::Text* label : hud.playModes) EXPECT_EQ(label->String(), "RANDOM");
  hud.ShowGameMode(control::GameMode::Daily);
  for (const platform::Text* label : hud.playModes) EXPECT_EQ(label->String(), "DAILY");
}

// The controller says which deal is on the table; the label words it, a daily deal by its day.
TEST_F(HUDTest, TheDealLabelNamesTheDealItIsTold) {
  using Kind = control::DealOnTable::Kind;
  // The fields run kind, number, year, month, day. Month and day are padded to two digits, so 3
  // and 4 give "03-04". Deal 0 is a real number and is shown, while a default-made deal leaves the
  // label blank.
  const struct {
    control::DealOnTable deal;
    const char* shown;
  } cases[] = {
      {{Kind::Numbered, 617}, "Deal 617"},
      {{Kind::Numbered, 0}, "Deal 0"},
      {{Kind::Daily, 0, 2024, 3, 4}, "Daily 2024-03-04"},
      {{Kind::Daily, 0, 2025, 12, 31}, "Daily 2025-12-31"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    hud.ShowDeal(c.deal);
    for (const platform::Text* label : hud.dealLabels) EXPECT_EQ(label->String(), c.shown);
  }
}

TEST_F(HUDTest, EachNoticeOfTheControllerShowsItsOwnText) {
  const struct {
    control::StageMessage message;
    const char* shown;
  } cases[] = {
      {control::StageMessage::SolverGaveUp, "The solver found no win from here in time."},
      {control::StageMessage::SolverNoWin, "This position cannot be won. Undo some moves first."},
  };
  for (const auto& c : cases) {
    // No time passes between the two cases, so the second notice arrives while the first is still
    // up and has to replace its text.
    hud.ShowMessage(c.message);
    for (const platform::Text* label : hud.textsHint) EXPECT_EQ(label->String(), c.shown);
    for (const platform::Node* panel : hud.hintsShow) EXPECT_TRUE(panel->ActiveSelf());
  }
}

TEST_F(HUDTest, NumberedDealTakesTypedDigitsAndDeals) {
  // The seed is stored before the window opens, since the field takes its starting text from it.
  store.SetInt("GameSeed", 617);
  Tap(Button("Play"));
  Tap(MenuEntry("Numbered Deal").GetNode());
  ASSERT_TRUE(hud.numberedDealWindow->isOpened());
  EXPECT_EQ(TextOf(hud.numberedDealWindow->GetNode().FindDescendant("Field")->FindChild("Text")), "617");
  // Three presses for the three digits of 617; with fewer, the typed digits would be added to what
  // is left.
  for (int i = 0; i < 3; ++i) host.Key(platform::Key::Backspace);
  host.Key(platform::Key::Num1);
  host.Key(platform::Key::Num1);
  host.Key(platform::Key::H);  // no letters in a deal number, and no hint while typing
  // Checked before Deal is tapped: the setting follows the field as the player types, and the
  // button then asks for a game that reads it.
  EXPECT_EQ(Settings().customSeed, 11);
  Tap(*hud.numberedDealWindow->GetNode().FindDescendant("Deal"));
  EXPECT_EQ(controller.calls, std::vector<std::string>{"Numbered:11"});
  EXPECT_FALSE(hud.numberedDealWindow->isOpened());
}

// Leaving the window goes one step back rather than out to the table, so the play menu and its
// flag must be in the state a tap on Play gives them.
TEST_F(HUDTest, NumberedDealCloseReturnsToThePlayMenu) {
  Tap(Button("Play"));
  Tap(MenuEntry("Numbered Deal").GetNode());
  Tap(*hud.numberedDealWindow->GetNode().FindDescendant("Close"));
  EXPECT_FALSE(hud.numberedDealWindow->isOpened());
  EXPECT_TRUE(hud.popUpWindow->isOpened());
  EXPECT_TRUE(hud.playClicked);
}

// The report and the request are separate: with no hint to give, the controller is not asked, yet
// the use of the button is still sent with the mode of the game.
TEST_F(HUDTest, HintWithoutAHintShowsTheNoticeAndStillReports) {
  Settings().isNumberedGame = true;
  Tap(Button("Hint"));
  EXPECT_TRUE(hud.noHintsDetected[0]->ActiveSelf());
  EXPECT_TRUE(controller.calls.empty());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "Achievement");
  EXPECT_EQ(events[0].second.counter, "game_hint");
  EXPECT_EQ(events[0].second.game_mode, "numbered");
  // The small margin puts the clock past the notice's lifetime, so the check does not sit on the
  // exact moment it ends.
  host.Advance(HUDController::kNoHintsSeconds + 0.1);
  EXPECT_FALSE(hud.noHintsDetected[0]->ActiveSelf());

  controller.hasHint = true;
  Tap(Button("Hint"));
  EXPECT_EQ(controller.calls, std::vector<std::string>{"Hint"});
}

// Flags are added one after another and none is taken back, so each answer shows the new one
// winning over those before it: numbered, then daily, then random for difficulty 2, then winnable.
// The day is written without padding, 2024-3-5, unlike the label on the table.
TEST_F(HUDTest, AnalyticsGameModeByPrecedence) {
  EXPECT_EQ(hud.AnalyticsGameMode(), "winnable");
  controller.difficulty = 2;
  EXPECT_EQ(hud.AnalyticsGameMode(), "random");
  Settings().isCalendarGame = true;
  Settings().calendarGameYear = 2024;
  Settings().calendarGameMonth = 3;
  Settings().calendarGameDay = 5;
  EXPECT_EQ(hud.AnalyticsGameMode(), "daily_challenge_2024-3-5");
  Settings().isNumberedGame = true;
  EXPECT_EQ(hud.AnalyticsGameMode(), "numbered");
}

TEST_F(HUDTest, UndoReportsThenUndoes) {
  // With this stored as 1 the event carries the type "restart", so it must be set before the tap.
  store.SetInt("GameRestarted", 1);
  Tap(Button("Undo"));
  EXPECT_EQ(controller.calls, std::vector<std::string>{"Undo"});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second.counter, "game_undo");
  EXPECT_EQ(events[0].second.type, "restart");
  EXPECT_EQ(events[0].second.grantBalance, 1);
  EXPECT_EQ(events[0].second.currentBalance, 1);
}

TEST_F(HUDTest, OpeningTheCrossPromotionMenuReportsARegistration) {
  // No button of the HUD leads to this menu, so the manager is called directly; the event still
  // reaches the recorder because the sender is installed for PlayerStat as a whole.
  PopUpManager::Ensure(world).ShowOtherGames();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "Registration Complete");
  EXPECT_EQ(events[0].second.counter, "menu");
  EXPECT_EQ(events[0].second.type, "xpromo");
}

// The argument is a request and the setting has the last word. The setting is on at first, so the
// button shows and works; asking again with it off must hide the buttons already on screen, in
// both layouts.
TEST_F(HUDTest, AutoCompleteShowsOnlyWithItsSetting) {
  hud.VisibleButtonComplete(true);
  EXPECT_TRUE(hud.buttonAutoComplete[0]->ActiveSelf());
  Tap(*hud.buttonAutoComplete[0]);
  EXPECT_EQ(controller.calls, std::vector<std::string>{"Auto"});
  Settings().isAutoCompleteSet = false;
  hud.VisibleButtonComplete(true);
  EXPECT_FALSE(hud.buttonAutoComplete[0]->ActiveSelf());
  EXPECT_FALSE(hud.buttonAutoComplete[1]->ActiveSelf());
}

TEST_F(HUDTest, InputCatcherRunsItsActionUntilHidden) {
  int cancels = 0;
  hud.setTrigger(true, [&cancels] { ++cancels; });
  Tap(Button("Play"));  // the full catcher lies over the buttons too
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(hud.popUpWindow->isOpened());
  // Both actions count into the same local, so the count staying at 1 below shows that the first
  // was dropped and that the second does not fire for a tap on the panel.
  hud.HideTriggers();
  hud.setTrigger(false, [&cancels] { ++cancels; });
  Tap(Button("Play"));  // the small one leaves the panel free
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(hud.popUpWindow->isOpened());
}

TEST_F(HUDTest, ActionButtonsIgnoreTapsWhileCardsAreDealt) {
  hud.VisibleButtonsAction(false);
  Tap(Button("Undo"));
  // The second field is the Ctrl key. The shortcut has to be blocked together with the button, or
  // undo could still be reached during the deal.
  host.Key({platform::Key::Z, true});
  EXPECT_TRUE(controller.calls.empty());
  hud.VisibleButtonsAction(true);
  Tap(Button("Undo"));
  EXPECT_EQ(controller.calls, std::vector<std::string>{"Undo"});
}

// Every shown button of each panel lies inside it, clear of its neighbours and of the handle,
// at one pitch; the auto-complete button takes a place of its own when it shows.
TEST_F(HUDTest, BottomPanelButtonsAreEvenlySpacedWithAndWithoutAutoComplete) {
  struct Case {
    bool autoComplete;
    std::vector<std::string> order;
  };
  const Case cases[] = {{false, {"Menu", "Play", "Calendar", "Undo", "Redo", "Hint", "Manual", "Settings"}},
                        {true, {"Menu", "Play", "Calendar", "Undo", "Redo", "AutoComplete", "Hint", "Manual", "Settings"}}};
  // The setting must be on, since VisibleButtonComplete(true) shows nothing without it and the
  // second case would lack its button.
  Settings().isAutoCompleteSet = true;
  for (const Case& c : cases) {
    hud.VisibleButtonComplete(c.autoComplete);
    for (const bool portrait : {true, false}) {
      SCOPED_TRACE(std::string(portrait ? "portrait" : "landscape") + (c.autoComplete ? " with auto" : ""));
      platform::Node& panel = (portrait ? hud.bottomPanel : hud.bottomPanelLandscape)->GetNode();
      // As drawn: a crowded panel shrinks its buttons.
      auto rect = [](const platform::Node& n) {
        // The local position is taken as the centre and the size is multiplied by the scale. A
        // button at x 100, 80 wide and scaled by 0.5, covers 80 to 120.
        const platform::Vec2 p{n.LocalPosition().x, n.LocalPosition().y};
        const platform::Vec2 size{n.Size().x * n.LocalScale().x, n.Size().y * n.LocalScale().y};
        return platform::Rect{p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
      };
      auto overlaps = [](platform::Rect a, platform::Rect b) {
        // The comparisons are strict, so rectangles that share just an edge do not overlap: 0 to
        // 10 and 10 to 20 fail at 10 < 10.
        return a.Left() < b.Right() && b.Left() < a.Right() && a.Bottom() < b.Top() && b.Bottom() < a.Top();
      };
      const platform::Rect handle = rect(*panel.FindChild("Toggle"));
      std::vector<std::string> shown;
      std::vector<platform::Vec2> centers;
      for (const auto& child : panel.Children()) {
        // Children are read in hierarchy order, which therefore has to match the order on screen;
        // the handle is left out because it is not part of the row.
        if (!child->ActiveSelf() || child->Name() == "Toggle") continue;
        shown.push_back(child->Name());
        centers.push_back({child->LocalPosition().x, child->LocalPosition().y});
        const platform::Rect r = rect(*child);
        EXPECT_FALSE(overlaps(r, handle)) << child->Name();
        // Child positions are relative to the panel's centre, so its edges lie at minus and plus
        // half its size.
        EXPECT_GE(r.Left(), -panel.Size().x / 2) << child->Name();
        EXPECT_LE(r.Right(), panel.Size().x / 2) << child->Name();
        EXPECT_GE(r.Bottom(), -panel.Size().y / 2) << child->Name();
        EXPECT_LE(r.Top(), panel.Size().y / 2) << child->Name();
      }
      EXPECT_EQ(shown, c.order);
      // The pitch is read from the first two centres, so the test must stop here if there are
      // fewer.
      ASSERT_GE(centers.size(), 2u);
      // A row goes left to right, a column top to bottom.
      auto step = [portrait](platform::Vec2 a, platform::Vec2 b) { return portrait ? b.x - a.x : a.y - b.y; };
      const float pitch = step(centers[0], centers[1]);
      const platform::Node& play = *panel.FindChild("Play");
      // Measured along the direction of the run, x for a row and y for a column. Play stands for
      // its neighbours, so a pitch above its width leaves a gap.
      const float width = portrait ? play.Size().x * play.LocalScale().x : play.Size().y * play.LocalScale().y;
      EXPECT_GT(pitch, width) << "neighbours do not touch";
      // Each gap is compared with the first, so a single place left empty for a hidden
      // auto-complete button would show up as a double step.
      for (std::size_t i = 1; i < centers.size(); ++i) EXPECT_NEAR(step(centers[i - 1], centers[i]), pitch, 0.01f);
    }
  }
}

// The first toggle comes from the handle and the second from a direct call. Steps of 0.4 seconds
// let the slide finish, so the panel stands exactly on its anchor.
TEST_F(HUDTest, BottomPanelSlidesAwayAndBackButNotAfterAWin) {
  Tap(Button("Toggle"));
  EXPECT_FALSE(hud.isBottomPanelShown);
  host.Advance(0.4);
  EXPECT_FLOAT_EQ(hud.bottomPanel->GetNode().LocalPosition().y, hud.bottomPanel->closedAnchor.y);
  hud.ToggleBottomPanel();
  host.Advance(0.4);
  EXPECT_FLOAT_EQ(hud.bottomPanel->GetNode().LocalPosition().y, hud.bottomPanel->openedAnchor.y);
  // Hiding the layout also marks the game as won. While that holds, the toggle below must do
  // nothing, so the panel's flag stays true and the panel is open when the layout returns.
  hud.VisibleLayout(false);
  EXPECT_TRUE(hud.WinGame);
  EXPECT_FALSE(hud.portraitLayout->ActiveSelf());
  hud.ToggleBottomPanel();
  EXPECT_TRUE(hud.isBottomPanelShown);
  hud.VisibleLayout(true);
  EXPECT_TRUE(hud.portraitLayout->ActiveSelf());
  // Showing the layout again brings back the one that fits the screen, here portrait, and not
  // both.
  EXPECT_FALSE(hud.landSpaceLayout->ActiveSelf());
}

TEST_F(HUDTest, KeyboardShortcutsBelongToTheTableOnly) {
  // Set to a middle value to show that F2 asks for a new game without touching the difficulty,
  // unlike the menu entries.
  controller.difficulty = 1;
  host.Key({platform::Key::Z, true});
  host.Key(platform::Key::F2);
  host.Key({platform::Key::R, true});
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"Undo", "NewGame", "Restart"}));
  EXPECT_EQ(controller.difficulty, 1);
  controller.calls.clear();
  // No time passes before the next key, so an open window has to take the shortcuts from the table
  // at once and not after its opening animation.
  manager->ShowStats();
  host.Key({platform::Key::Z, true});
  host.Key({platform::Key::N, true});
  EXPECT_TRUE(controller.calls.empty());
}

// Back goes one level at a time: the first press is used up by the menu, and the second, with
// nothing open, reaches the fixture's quit counter.
TEST_F(HUDTest, EscapeClosesThePlayMenuInsteadOfQuitting) {
  Tap(Button("Play"));
  host.Key(platform::Key::Escape);
  EXPECT_FALSE(hud.popUpWindow->isOpened());
  EXPECT_FALSE(hud.playClicked);
  EXPECT_EQ(quits, 0);
  host.Key(platform::Key::Escape);
  EXPECT_EQ(quits, 1);
}

TEST_F(HUDTest, CapacityMessageNamesBothNumbersAndGoesAway) {
  // The first number is how many cards the player tried to move and the second how many can go, in
  // the order the text uses them.
  hud.ShowHint(6, 4);
  EXPECT_TRUE(hud.hintsShow[0]->ActiveSelf());
  EXPECT_EQ(hud.textsHint[0]->String(),
            "You are trying to move <color=red>6</color> cards.You only have enough free space to move "
            "<color=red>4</color> cards.");
  host.Advance(HUDController::kHintSeconds + 0.1);
  EXPECT_FALSE(hud.hintsShow[0]->ActiveSelf());
}

// The reserved height differs by layout, 140 in portrait and 320 in landscape, and falls back to 0
// when the banner goes. The playback handlers are called directly here; another test reaches them
// through the buttons.
TEST_F(HUDTest, BannerSpaceAndSolutionControls) {
  hud.EnableBannerSpace(true);
  EXPECT_FLOAT_EQ(hud.adsOffsetPort->Size().y, 140.0f);
  EXPECT_FLOAT_EQ(hud.adsOffsetLand->Size().y, 320.0f);
  hud.EnableBannerSpace(false);
  EXPECT_FLOAT_EQ(hud.adsOffsetPort->Size().y, 0.0f);
  hud.OnPauseSolutionPressed();
  hud.OnX3SolutionPressed();
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"Pause", "Resume8"}));
}

// Keys name places; the first selects one with cards, the second moves there. H alone is still
// the hint, and Ctrl keeps its shortcuts.
TEST_F(HUDTest, KeysSelectThenMoveOrTap) {
  using platform::Key;
  struct Case {
    const char* name;
    std::vector<platform::KeyEvent> keys;
    std::vector<std::string> calls;
  };
  // Index 2 is the third column, so key 3 is refused and leaves nothing selected. Key 5 then
  // begins a new selection instead of ending a move, which is why that case logs "Mark 3" and
  // "Mark 5" with no move.
  controller.emptyColumn = 2;
  // Needed for the lone H: without a hint the HUD shows its notice and the controller hears
  // nothing.
  controller.hasHint = true;
  const std::vector<Case> cases = {
      {"column to free cell", {{Key::Num8}, {Key::A}}, {"Mark 8", "Mark -", "Move 8 a"}},
      {"QWER name the free cells", {{Key::Q}, {Key::R}}, {"Mark a", "Mark -", "Move a d"}},
      {"to the foundations", {{Key::Num1}, {Key::H}}, {"Mark 1", "Mark -", "Move 1 h"}},
      {"space taps the selection", {{Key::E}, {Key::Space}}, {"Mark c", "Mark -", "Tap c"}},
      {"the same place again lets go", {{Key::Num4}, {Key::Num4}}, {"Mark 4", "Mark -"}},
      {"an empty place is not selected", {{Key::Num3}, {Key::Num5}}, {"Mark 3", "Mark 5"}},
      {"H alone asks for a hint", {{Key::H}}, {"Hint"}},
      {"space alone does nothing", {{Key::Space}}, {}},
      {"Ctrl+R still restarts", {{Key::Num2}, {Key::R, true}}, {"Mark 2", "Restart"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller.calls.clear();
    // Drops a selection left over from the case before. Column 5 stays selected after the
    // empty-place case, and the lone H would otherwise send it to the foundations. The expected
    // lists hold no extra "Mark -", so clearing this way must not reach the controller.
    hud.keyboard.Clear(nullptr);
    for (const auto& key : c.keys) host.Key(key);
    EXPECT_EQ(controller.calls, c.calls);
  }
}

TEST_F(HUDTest, TheWinnabilityMarkNamesEachAnswerAndHidesWhenOff) {
  using control::Winnability;
  struct Case {
    Winnability mark;
    bool shown;
    const char* text;  // nullptr: hidden
  };
  const Case cases[] = {
      {Winnability::Checking, true, "CHECKING…"},   {Winnability::Winnable, true, "WINNABLE"},
      {Winnability::Lost, true, "NO WIN"},          {Winnability::LostByMove, true, "LOST - UNDO"},
      {Winnability::Unknown, true, "?"},            {Winnability::Winnable, false, nullptr},
  };
  for (const Case& c : cases) {
    hud.ShowWinnability(c.mark, c.shown);
    for (platform::Node* mark : hud.winnableMarks) {
      // Stops at a wrong visibility, because the text below is worth reading just for a mark that
      // shows.
      ASSERT_EQ(mark->ActiveSelf(), c.text != nullptr) << static_cast<int>(c.mark);
      if (c.text) {
        EXPECT_EQ(mark->FindChild("Text")->GetComponent<platform::Text>()->String(), c.text);
      }
    }
  }
  // The pulse grows the undo button and brings it back to its size.
  hud.PulseUndo();
  // A crowded panel shrinks its buttons, so the resting size need not be 1; Menu is not pulsed and
  // gives the size to compare with.
  const float size = Button("Menu").LocalScale().x;
  // 0.15 seconds falls inside the pulse, where the button is more than 5 percent larger; a further
  // second is past its end.
  host.Advance(0.15);
  EXPECT_GT(Button("Undo").LocalScale().x, size * 1.05f);
  host.Advance(1.0);
  EXPECT_FLOAT_EQ(Button("Undo").LocalScale().x, size) << "the size of its neighbours";
}

// The buttons are tapped in the order of the expected log. Play, X2 and X3 are the same request
// with the speed values 6, 7 and 8.
TEST_F(HUDTest, SolutionBarButtonsDriveThePlayback) {
  hud.ShowSolutionControls(true);
  host.Advance(0.05);
  for (const char* name : {"SolutionPause", "SolutionPlay", "SolutionX2", "SolutionX3", "SolutionExit"}) {
    Tap(*hud.solutionBar->FindDescendant(name));
  }
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"Pause", "Resume6", "Resume7", "Resume8", "ExitSolution"}));
  hud.ShowSolutionControls(false);
  EXPECT_FALSE(hud.solutionBar->ActiveSelf());
}

TEST_F(HUDTest, AReplaysBarAddsTheStepsAndTheArrowKeysStepToo) {
  // A solution's bar has no steps: the arrows are left to the table.
  hud.ShowSolutionControls(true);
  host.Advance(0.05);
  EXPECT_FALSE(hud.solutionBar->FindChild("SolutionBack")->ActiveSelf());
  // With no steps on the bar the key must not turn into a replay step, so the log stays empty.
  host.Key(platform::Key::Right);
  EXPECT_TRUE(controller.calls.empty());

  hud.ShowReplayControls(true);
  host.Advance(0.05);
  Tap(*hud.solutionBar->FindChild("SolutionBack"));
  Tap(*hud.solutionBar->FindChild("SolutionForward"));
  host.Key(platform::Key::Left);
  host.Key(platform::Key::Right);
  // Taps and arrow keys give the same requests, -1 for back and 1 for forward, in the order they
  // were made.
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"Step -1", "Step 1", "Step -1", "Step 1"}));
  // Back (Escape) leaves the replay rather than the game.
  host.Key(platform::Key::Escape);
  EXPECT_EQ(controller.calls.back(), "ExitSolution");
  // Seven buttons side by side, none over another, all on the canvas.
  std::vector<platform::Rect> rects;
  // A replay has the five playback buttons and the two steps, which makes seven. An inactive child
  // would fail here, so the bar may hold nothing else.
  for (const auto& child : hud.solutionBar->Children()) {
    ASSERT_TRUE(child->ActiveSelf()) << child->Name();
    rects.push_back(child->WorldRect());
  }
  ASSERT_EQ(rects.size(), 7u);
  // Neighbours are compared in child order, so this also demands that the children run from left
  // to right; touching edges are allowed.
  for (std::size_t i = 1; i < rects.size(); ++i) EXPECT_LE(rects[i - 1].Right(), rects[i].Left());
  // The canvas has its origin in the middle, so its sides are at minus and plus half the width.
  EXPECT_GE(rects.front().Left(), -world.CanvasSize().x / 2);
  EXPECT_LE(rects.back().Right(), world.CanvasSize().x / 2);

  // The bar is shared between replays and solutions, so showing it for a solution has to hide the
  // steps that the replay switched on.
  hud.ShowSolutionControls(false);
  hud.ShowSolutionControls(true);
  EXPECT_FALSE(hud.solutionBar->FindChild("SolutionForward")->ActiveSelf()) << "the next solution has no steps";
}


// The HUD drawn over nothing but felt: its counters, the complete button, the play menu and the
// seed field each leave ink where they stand, and the felt shows between them.
TEST_F(HUDTest, PortraitHudOverAnEmptyTable) {
  // The same colour as the node's 0x1F6B4A below. If the two drift apart, every felt pixel counts
  // as ink and the checks pass with nothing drawn.
  const backends::Rgba8 felt{0x1F, 0x6B, 0x4A, 0xFF};
  platform::Node* table = world.Root().CreateChild("Felt");
  table->SetSize({1440, 2560});
  table->AddComponent<platform::RoundedRect>(platform::Color::FromHex(0x1F6B4A), 0.0f);
  // Put first among its siblings so that it is drawn beneath the HUD; later in the order it would
  // cover what is being tested.
  table->SetAsFirstSibling();
  hud.SetMove(42);
  hud.SetTime(185);
  hud.SetScore(1310);
  hud.VisibleButtonComplete(true);
  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("ui_hud_portrait.png")));
  // Guards the counts that follow: a bare middle proves that the felt reaches there and renders as
  // exactly the colour they compare against.
  EXPECT_EQ(host.PixelAt(world.ScreenWidth() / 2, world.ScreenHeight() / 2), felt) << "the middle of the table is bare";
  const auto& bar = hud.statusBars[0];
  for (const platform::Text* text : {bar.moveText, bar.timeText, bar.scoreText}) {
    ASSERT_NE(text, nullptr);
    // The limits are low on purpose of robustness, 50 pixels for a line of text and 500 for a
    // filled button: they tell drawn from missing without depending on the font.
    EXPECT_GT(InkOn(text->GetNode(), felt), 50) << text->String();
  }
  ASSERT_FALSE(hud.buttonAutoComplete.empty());
  EXPECT_GT(InkOn(*hud.buttonAutoComplete[0], felt), 500) << "the complete button is drawn";

  Tap(Button("Play"));
  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("ui_hud_play_menu.png")));
  platform::Node& numbered = MenuEntry("Numbered Deal").GetNode();
  EXPECT_GT(InkOn(numbered, felt), 500) << "the play menu is open";

  Tap(numbered);
  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("ui_hud_numbered_deal.png")));
  // The field belongs to the numbered-deal window, so it is looked at after the tap that opens it,
  // and the pointer is checked before use.
  ASSERT_NE(hud.seedInput, nullptr) << "the numbered deal asks for its number";
  EXPECT_GT(InkOn(hud.seedInput->GetNode(), felt), 500);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST_F(HUDTest, MenuAndSettingsButtonsReachTheControllerInBothLayouts) {
  // Both layouts are searched for the buttons, while the taps below go through the portrait one.
  // Settings reaches the controller as "Options" and Menu as "BackToMenu".
  for (platform::Node* layout : {hud.portraitLayout, hud.landSpaceLayout}) {
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(layout->FindDescendant("Menu"), nullptr);
    EXPECT_NE(layout->FindDescendant("Settings"), nullptr);
    // No other-games window exists, so no dead button is shown for it.
    EXPECT_EQ(layout->FindDescendant("OtherGames"), nullptr);
  }
  Tap(Button("Settings"));
  Tap(Button("Menu"));
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"Options", "BackToMenu"}));
}

}  // namespace
}  // namespace ui
