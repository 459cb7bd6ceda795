/*
 * Checks which calls and flags each step between table, menu, calendar and settings leads to.
 * GameFlowDispatcher, MainMenuScreen and CustomSeedField are driven directly, while one Recorder
 * stands behind them as controller, windows, menu view and text field and writes the calls into a
 * single list. The settings and the stored preferences are shared state, so the tests set the
 * flags they depend on before they call a route. The expected lists compare order as well as
 * content.
 */
#include <functional>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "control/CustomSeedField.h"
#include "control/GameFlowDispatcher.h"
#include "control/IFlowWindows.h"
#include "control/IMenuView.h"
#include "control/IStageFlow.h"
#include "control/ITextInput.h"
#include "control/MainMenuScreen.h"
#include "platform/Log.h"

namespace control {
namespace {

using Calls = std::vector<std::string>;

// The controller, the window stack and the menu's objects, writing every call into one list so
// the order across them shows.
class Recorder : public IStageFlow, public IFlowWindows, public IMenuView, public ITextInput {
 public:
  // Writes down the saved table as it is at the moment of the call, so a test can tell whether it
  // was dropped before the deal or was still there. The flag prints as 0 or 1.
  void OnNewGame(bool numbered, int seed) override {
    calls.push_back("OnNewGame " + std::to_string(numbered) + " " + std::to_string(seed) + " resume=\"" +
                    storage::PlayerPrefAPI::LoadDataResume() + "\"");
  }
  void OnRestartGame() override { calls.push_back("OnRestartGame"); }
  void OnContinueGame() override { calls.push_back("OnContinueGame"); }
  void OnPause() override { calls.push_back("OnPause"); }
  // The one answer the recorder gives back; a test sets gameOnTable to choose what Play finds.
  bool CanContinueGame() const override { return gameOnTable; }
  void ClearAllDataCard(bool all) override { calls.push_back("ClearAllDataCard " + std::to_string(all)); }
  void ShowMenu() override { calls.push_back("ShowMenu"); }
  void ShowCalendar() override { calls.push_back("ShowCalendar"); }
  void ShowSettings() override { calls.push_back("ShowSettings"); }
  void ShowOtherGames() override { calls.push_back("ShowOtherGames"); }
  void ShowCenter() override { calls.push_back("ShowCenter"); }
  void CloseTopWindow() override { calls.push_back("CloseTopWindow"); }
  void Set2xActive(bool active) override { calls.push_back("2x " + std::to_string(active)); }
  void SetText(const std::string& text) override { calls.push_back("text " + text); }

  Calls calls;
  bool gameOnTable = false;
};

class GameFlowTest : public ControlFixture {
 protected:
  // The controller is assigned after construction and may be absent, unlike the windows, which the
  // dispatcher takes in its constructor.
  GameFlowTest() { dispatcher.stageManager = &recorder; }

  Recorder recorder;
  // Declared after the recorder because it is built with a reference to it and must be destroyed
  // before it.
  GameFlowDispatcher dispatcher{Settings(), recorder};
};

TEST_F(GameFlowTest, RoutesCallTheControllerAndWindowsInOrder) {
  struct Case {
    const char* name;
    void (GameFlowDispatcher::*route)();
    Calls calls;
  };
  // What an ordinary deal looks like in the list: not numbered, seed -1, and the saved table still
  // stored when the controller is called.
  const std::string fresh = "OnNewGame 0 -1 resume=\"saved\"";
  const Case cases[] = {
      {"NewGame", &GameFlowDispatcher::NewGame, {fresh}},
      {"RestartGame", &GameFlowDispatcher::RestartGame, {"OnRestartGame"}},
      {"FromManagerToRestartGame", &GameFlowDispatcher::FromManagerToRestartGame, {"OnRestartGame"}},
      {"ContinueGame", &GameFlowDispatcher::ContinueGame, {"OnContinueGame"}},
      {"PauseGame", &GameFlowDispatcher::PauseGame, {"OnPause"}},
      {"FromStartToGame", &GameFlowDispatcher::FromStartToGame, {fresh}},
      {"FromManagerToNewGame", &GameFlowDispatcher::FromManagerToNewGame, {"ClearAllDataCard 1", fresh}},
      {"FromManagerToCalendar", &GameFlowDispatcher::FromManagerToCalendar, {"ShowCalendar"}},
      {"FromManagerToMenu", &GameFlowDispatcher::FromManagerToMenu, {"ShowMenu"}},
      {"FromManagerToOtherGames", &GameFlowDispatcher::FromManagerToOtherGames, {"ShowOtherGames"}},
      {"FromManagerToSettings", &GameFlowDispatcher::FromManagerToSettings, {"ShowSettings"}},
      {"FromMenuToGame", &GameFlowDispatcher::FromMenuToGame, {"CloseTopWindow", fresh}},
      {"FromMenuToSettings", &GameFlowDispatcher::FromMenuToSettings, {"ShowSettings"}},
      {"FromMenuToCalendar", &GameFlowDispatcher::FromMenuToCalendar, {"CloseTopWindow", "ShowCalendar"}},
      {"FromCalendarToMenu", &GameFlowDispatcher::FromCalendarToMenu, {"CloseTopWindow", "ShowMenu"}},
      {"FromCalendarToGame", &GameFlowDispatcher::FromCalendarToGame, {"CloseTopWindow", fresh}},
      {"FromSettingsToMenu", &GameFlowDispatcher::FromSettingsToMenu, {"ShowMenu"}},
  };
  // Each route starts from an emptied list and a saved table. The numbered flag is set on purpose:
  // the 0 in the expected deal then shows that the route did not pass an old numbered game on.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recorder.calls.clear();
    storage::PlayerPrefAPI::SaveDataResume("saved");
    Settings().isNumberedGame = true;
    (dispatcher.*c.route)();
    EXPECT_EQ(recorder.calls, c.calls);
  }
}

TEST_F(GameFlowTest, RoutesSetTheMenuAndModeFlags) {
  struct Case {
    const char* name;
    void (GameFlowDispatcher::*route)();
    bool isMenu;
    bool isCalendarGame;
  };
  const Case cases[] = {
      {"FromManagerToMenu", &GameFlowDispatcher::FromManagerToMenu, true, true},
      {"FromManagerToOtherGames", &GameFlowDispatcher::FromManagerToOtherGames, false, true},
      {"FromManagerToSettings", &GameFlowDispatcher::FromManagerToSettings, false, true},
      {"FromStartToGame", &GameFlowDispatcher::FromStartToGame, false, false},
      {"FromMenuToGame", &GameFlowDispatcher::FromMenuToGame, false, false},
      {"FromMenuToSettings", &GameFlowDispatcher::FromMenuToSettings, true, true},
      {"FromMenuToCalendar", &GameFlowDispatcher::FromMenuToCalendar, false, true},
      {"FromCalendarToMenu", &GameFlowDispatcher::FromCalendarToMenu, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from the opposite of the expected value, so a route that leaves isMenu alone fails.
    // isCalendarGame starts as true in each row, so the rows with false prove that the route
    // clears it.
    Settings().isMenu = !c.isMenu;
    Settings().isCalendarGame = true;
    (dispatcher.*c.route)();
    EXPECT_EQ(Settings().isMenu, c.isMenu);
    EXPECT_EQ(Settings().isCalendarGame, c.isCalendarGame);
  }
}

TEST_F(GameFlowTest, NewGameIsNeverNumbered) {
  Settings().isNumberedGame = true;
  dispatcher.NewGame();
  EXPECT_FALSE(Settings().isNumberedGame);
}

TEST_F(GameFlowTest, CalendarToGameMarksTheGameNotStarted) {
  Settings().isGameStarted = true;
  // Set beforehand to show that this way out of the calendar keeps the daily mode, whereas
  // FromMenuToGame clears it.
  Settings().isCalendarGame = true;
  dispatcher.FromCalendarToGame();
  EXPECT_FALSE(Settings().isGameStarted);
  EXPECT_TRUE(Settings().isCalendarGame);
}

// The game left for the numbered deal takes its move list and counters with it.
TEST_F(GameFlowTest, NumberedGameStoresTheClampedNumberAndDropsTheSavedTable) {
  // Typed number and the one dealt: -7 becomes 0 and 2000000 becomes 1000000, while both 0 and
  // 4321 pass unchanged.
  const std::pair<int, int> cases[] = {{4321, 4321}, {0, 0}, {-7, 0}, {2000000, 1000000}};
  for (const auto& [typed, dealt] : cases) {
    recorder.calls.clear();
    storage::PlayerPrefAPI::SaveDataResume("saved");
    Settings().isCalendarGame = true;
    Settings().customSeed = typed;
    dispatcher.NumberedGame();
    EXPECT_TRUE(Settings().isNumberedGame);
    EXPECT_FALSE(Settings().isCalendarGame);
    EXPECT_EQ(Settings().customSeed, dealt);
    // The clamped number must reach the store as well as the settings, so what is kept is the deal
    // that was really played.
    EXPECT_EQ(store.GetInt("GameSeed"), dealt);
    // The empty resume text inside the OnNewGame entry proves the order: the saved table is gone
    // before the controller deals, not only by the end of the route.
    EXPECT_EQ(recorder.calls,
              (Calls{"ClearAllDataCard 1", "OnNewGame 1 " + std::to_string(dealt) + " resume=\"\""}));
    EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), "");
  }
}

TEST_F(GameFlowTest, SettingsToGameContinuesUnlessTheChangeNeedsANewDeal) {
  // With no critical change the route does nothing but continue the game on the table.
  Settings().isCriticalChanges = false;
  dispatcher.FromSettingsToGame();
  EXPECT_EQ(recorder.calls, (Calls{"OnContinueGame"}));

  recorder.calls.clear();
  Settings().isCriticalChanges = true;
  storage::PlayerPrefAPI::SaveDataResume("saved");
  platform::LogCapture log;
  dispatcher.FromSettingsToGame();
  // The flag is used up by the new deal; left set, it would make the next return from the settings
  // deal again.
  EXPECT_FALSE(Settings().isCriticalChanges);
  // Unlike NumberedGame, this route clears the cards but leaves the saved table for the controller
  // to see.
  EXPECT_EQ(recorder.calls, (Calls{"ClearAllDataCard 1", "OnNewGame 0 -1 resume=\"saved\""}));
  EXPECT_TRUE(log.Contains("FromSettingsToGame "));
}

TEST_F(GameFlowTest, NewGameFromTheTableIsLogged) {
  platform::LogCapture log;
  dispatcher.FromManagerToNewGame();
  EXPECT_TRUE(log.Contains("FromManagerToNewGame "));
}

TEST_F(GameFlowTest, DispatcherIsPublishedWhileItLives) {
  EXPECT_EQ(GameFlowDispatcher::instance(), &dispatcher);
  {
    // The newest dispatcher takes over the published pointer. When it ends the pointer becomes
    // null and does not go back to the fixture's dispatcher, which is still alive.
    GameFlowDispatcher other(Settings(), recorder);
    EXPECT_EQ(GameFlowDispatcher::instance(), &other);
  }
  EXPECT_EQ(GameFlowDispatcher::instance(), nullptr);
}

TEST_F(GameFlowTest, RoutesBeforeTheControllerExistsReachOnlyTheWindows) {
  // Without a controller the route must skip the deal and not call through the null pointer;
  // closing the window does not depend on it.
  dispatcher.stageManager = nullptr;
  dispatcher.FromMenuToGame();
  EXPECT_EQ(recorder.calls, (Calls{"CloseTopWindow"}));
}

// The menu waits for the player; Play goes back to the classic game on the table as it is, and
// deals only when there is none (a daily challenge or a finished game is on the table).
TEST_F(GameFlowTest, TheMenuWaitsAndPlayReturnsToTheGameOnTheTable) {
  // The recorder is passed twice, for two of the interfaces it implements, so the menu's own calls
  // and those of the dispatcher land in the same list.
  MainMenuScreen menu(recorder, dispatcher, recorder);
  Settings().isMenu = true;
  menu.Init(3);
  EXPECT_EQ(menu.cardSlot, 3);
  EXPECT_TRUE(Settings().isMenu);
  // Opening the menu only switches the 2x mark off. A deal or a continue here would show as a
  // further entry.
  EXPECT_EQ(recorder.calls, (Calls{"2x 0"}));
  EXPECT_TRUE(menu.IsCalendarApproveGame());
  EXPECT_FALSE(menu.IsShow2x());

  const std::pair<bool, Calls> plays[] = {
      {true, {"CloseTopWindow", "OnContinueGame"}},
      {false, {"CloseTopWindow", "OnNewGame 0 -1 resume=\"\""}},
  };
  for (const auto& [onTable, calls] : plays) {
    SCOPED_TRACE(onTable ? "a game on the table" : "none");
    recorder.calls.clear();
    recorder.gameOnTable = onTable;
    // Set again for each row, so the false below is the work of PlayGame and not left over from
    // the row before.
    Settings().isMenu = true;
    menu.PlayGame();
    EXPECT_FALSE(Settings().isMenu);
    EXPECT_EQ(recorder.calls, calls);
  }

  recorder.calls.clear();
  menu.ShowCallendar();
  menu.ShowSettings();
  menu.ShowCenter();
  // Only the calendar closes the menu first; settings and center are shown with no CloseTopWindow
  // before them.
  EXPECT_EQ(recorder.calls, (Calls{"CloseTopWindow", "ShowCalendar", "ShowSettings", "ShowCenter"}));
}

TEST_F(GameFlowTest, NumberedFieldClampsAndCountsNonNumbersAsZero) {
  struct Case {
    const char* text;
    int stored;
    const char* shown;  // nullptr: the field keeps what was typed
  };
  // The field is rewritten only when the number was out of range: "-5" stores 0 and shows "0".
  // Text that is no number also stores 0 but stays as typed, and "12a" is not cut down to 12.
  // Spaces around the number and a plus sign are accepted.
  const Case cases[] = {
      {"4321", 4321, nullptr},
      {"0", 0, nullptr},
      {"1000000", 1000000, nullptr},
      {"-5", 0, "0"},
      {"1000001", 1000000, "1000000"},
      {"99999999999", 1000000, "1000000"},  // past the int range: clamped like any large number
      {"-99999999999", 0, "0"},
      {"", 0, nullptr},
      {"abc", 0, nullptr},
      {"12a", 0, nullptr},
      {"-", 0, nullptr},
      {" 42 ", 42, nullptr},
      {"+7", 7, nullptr},
  };
  CustomSeedField field(Settings(), recorder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    recorder.calls.clear();
    // A value outside 0 to 1000000, so a stored 0 must have been written by SetCustomSeed and
    // cannot be left over from an earlier row.
    Settings().customSeed = -1;
    field.SetCustomSeed(c.text);
    EXPECT_EQ(Settings().customSeed, c.stored);
    EXPECT_EQ(recorder.calls, c.shown ? Calls{std::string("text ") + c.shown} : Calls{});
  }
}

}  // namespace
}  // namespace control
