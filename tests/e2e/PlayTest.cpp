/*
 * Plays the game through its driver and checks the table, the HUD, the statistics and the saved
 * state after each step. PlayTest covers a plain deal: dealing, drawing order, left-handed layout,
 * taps, undo, refused moves, hints and resuming. DailyTest enters through the calendar route,
 * where the chosen day is passed in GameSettings, and checks the mark written for that day. Many
 * checks compare the driver's text report, often cut at "moves:" so that the cards are compared
 * without the counters.
 */
#include "GameFixture.h"

#include "control/GameFlowDispatcher.h"
#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "control/commands/CommandListUpdater.h"
#include "control/stage/StageManager.h"
#include "daily/CalendarIOManager.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "platform/scene/Text.h"
#include "ui/hud/HUDController.h"
#include "support/ScriptFile.h"

namespace e2e {
namespace {

using test_support::ReportLine;

constexpr int kDeal = 1;
// Columns count from 0 here but from 1 in reports and move texts: Column(0) is the report's line
// "1:" and the source column of the move "1 2 1".
const solver::Place kColumn1 = solver::Place::Column(0);

class PlayTest : public GameFixture {};

TEST_F(PlayTest, DealtTableShowsTheHudAndCountsNothingYet) {
  // The report is cut before "2:", which leaves the foundations, the free cells and the first
  // column.
  Open(kDeal);
  EXPECT_EQ(driver->Report().substr(0, driver->Report().find("2:")),
            "foundations: - - - -\nfreecells: - - - -\n1: JD KD 2S 4C 3S 6D 6S\n");
  EXPECT_FALSE(storage::GameSettings::instance().isGameStarted);
  EXPECT_EQ(app->Stats().gamesPlayed[0], 0);
  const auto& view = sender.Last("View");
  EXPECT_EQ(view.counter, "game");
  EXPECT_EQ(view.type, "new");
  // For this event the field carries the deal number as text, here "1".
  EXPECT_EQ(view.ad_error, std::to_string(kDeal));
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-table-hud.png")));
}

// A script line that asks for no time runs no frame, and a still table is still after its quiet
// time in a few long frames rather than one per 1/60 s: the game time is the same, the frames
// (and with them a long script's cost) far fewer.
TEST_F(PlayTest, ALineThatNeedsNoFrameCostsNoneAndAStillTableFew) {
  Open(kDeal);
  // A reference, so later reads show the current time; the frame count below is a copy to compare
  // against.
  const platform::Time& time = world->GetTime();
  const std::int64_t frames = time.frameCount;
  driver->Wait(0.0);
  EXPECT_EQ(time.frameCount, frames) << "wait 0 ran frames";

  const double before = time.time;
  ASSERT_TRUE(driver->Settle());
  EXPECT_LE(time.frameCount - frames, 6) << "frames for a table that was still";
  // The few long frames must add up to the quiet time itself, so saving frames doesn't shorten the
  // wait.
  EXPECT_NEAR(time.time - before, game::GameDriver::kQuietSeconds, 1e-6);

  // A move still plays frame by frame and arrives.
  std::string error;
  EXPECT_TRUE(driver->Tap(kColumn1, &error)) << error;
  EXPECT_EQ(ReportLine(driver->Report(), "moves:"), "moves: 1");
}

TEST_F(PlayTest, FeltHudTableAndWindowsDrawBackToFront) {
  Open(kDeal);
  std::vector<std::string> layers;
  // Collects the five layers in child order and skips other children of the root, so a new node
  // elsewhere doesn't break the test.
  for (const auto& child : world->Root().Children()) {
    const std::string& name = child->Name();
    if (name == "Felt" || name == "HUD" || name == "Stage" || name == "HUDOverlay" || name == "PopUpWindow") {
      layers.push_back(name);
    }
  }
  EXPECT_EQ(layers, (std::vector<std::string>{"Felt", "HUD", "Stage", "HUDOverlay", "PopUpWindow"}));
  // The top bar darkens the felt: a pixel of it, between the mode pill and the moves, against
  // the bare felt in the middle of the screen.
  host->Render();
  const backends::Rgba8 bar = host->PixelAt(215, 12);
  const backends::Rgba8 felt = host->PixelAt(215, kHeight * 2 / 3);
  // The bar must be at least 31 steps darker in green: with felt at 100, a bar of 69 passes and
  // one of 70 fails. The sum is computed as int, so it can't wrap at 255.
  EXPECT_LT(bar.g + 30, felt.g) << "bar g " << int{bar.g} << ", felt g " << int{felt.g};
}

// Left-handed play swaps the two slot groups; the HUD's foundation marks and frames go along
// with the table's foundation slots, in both orientations.
TEST_F(PlayTest, FoundationMarksSitOnTheFoundationSlotsOfEitherHand) {
  struct Case {
    const char* name;
    bool leftHanded;
    bool portrait;
    const char* file;
  };
  // From one case to the next just one thing changes, first the hand, then the orientation, then
  // the hand again, all on the same open table. A failure thus points at the change that caused
  // it.
  const Case cases[] = {{"right portrait", false, true, nullptr},
                        {"left portrait", true, true, "e2e-hud-left-portrait.png"},
                        {"left landscape", true, false, "e2e-hud-left-landscape.png"},
                        {"right landscape", false, false, nullptr}};
  // Set before Open, so that the table starts at the small portrait size the first case uses.
  screenWidth = kSmallWidth;
  screenHeight = kSmallHeight;
  Open(kDeal);
  table::SolitaireStageViewHelperClass& view = app->View();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Writing the setting doesn't move anything in this test by itself; after the resize has had
    // half a second to take effect, UpdateViewSettings lays the slots out for the new hand.
    storage::GameSettings::instance().isHandSet = c.leftHanded;
    host->Resize(c.portrait ? kSmallWidth : kSmallHeight, c.portrait ? kSmallHeight : kSmallWidth);
    host->Advance(0.5);
    view.UpdateViewSettings();
    view.VisibleSlotFreeCell();
    platform::Node* layout = world->Root().Find(c.portrait ? "HUD/Portrait" : "HUD/Landscape");
    ASSERT_NE(layout, nullptr);
    // Makes sure the layout being measured is the one on screen, not the one for the other
    // orientation.
    ASSERT_TRUE(layout->ActiveInHierarchy());
    const platform::Rect frame = layout->FindChild("FoundationsFrame")->WorldRect();
    const platform::Rect cellsFrame = layout->FindChild("FreeCellsFrame")->WorldRect();
    // One index serves both groups, so there must be at least as many free cells as foundations.
    // Each slot has to lie in its own frame and outside the other, which catches frames that
    // stayed behind when the groups swapped.
    for (std::size_t i = 0; i < view.foundationStacks.size(); ++i) {
      const platform::Vec2 slot = view.foundationStacks[i]->GetNode().WorldPosition().XY();
      const platform::Vec2 mark = layout->FindChild("FoundationMark" + std::to_string(i))->WorldPosition().XY();
      EXPECT_NEAR(mark.x, slot.x, 0.5f) << "foundation " << i;
      EXPECT_NEAR(mark.y, slot.y, 0.5f) << "foundation " << i;
      EXPECT_TRUE(frame.Contains(slot)) << "foundation " << i;
      EXPECT_FALSE(cellsFrame.Contains(slot)) << "foundation " << i;
      const platform::Vec2 cell = view.freeCellStacks[i]->GetNode().WorldPosition().XY();
      EXPECT_TRUE(cellsFrame.Contains(cell)) << "free cell " << i;
      EXPECT_FALSE(frame.Contains(cell)) << "free cell " << i;
    }
    if (c.file) {
      host->Render();
      EXPECT_TRUE(host->SavePng(OutputPath(c.file)));
    }
  }
}

TEST_F(PlayTest, FirstActionCountsOneGamePlayedAndASecondDoesNot) {
  Open(kDeal);
  // Two clicks and a real move follow each other, yet the count must end at 1: the first action
  // starts the game and the later ones find it started.
  Stage().OnClickAnywhere();
  EXPECT_TRUE(storage::GameSettings::instance().isGameStarted);
  Stage().OnClickAnywhere();
  ASSERT_TRUE(TapTop(kColumn1));
  EXPECT_EQ(app->Stats().gamesPlayed[0], 1);
  // The clock runs only once the game has started.
  const float before = Stage().managerLogic->timer;
  host->Advance(2.0);
  // Two seconds pass but 1.5 are enough, which leaves room for how the frames divide the time.
  EXPECT_GT(Stage().managerLogic->timer, before + 1.5f);
}

TEST_F(PlayTest, UndoAfterATapPutsTheCardBackAndCountsOneMoreMove) {
  Open(kDeal);
  // The 1 counts from the open end of the column, so this is 6S, the last card of its report line.
  // Card and parent are kept as pointers to prove that the same card returns to the same place.
  table::CardItem* card = driver->CardAt(kColumn1, 1);
  table::CardItem* parent = card->parentCard();
  ASSERT_TRUE(TapTop(kColumn1));
  ASSERT_NE(card->parentCard(), parent);
  EXPECT_EQ(Stage().managerLogic->moves, 1);
  EXPECT_EQ(Stage().executor.executedCommands.size(), 1u);

  // An undo takes its command off the history but counts as a move itself: the history goes from 1
  // to 0 while the moves go from 1 to 2, in play and in the saved value.
  driver->Undo();
  EXPECT_EQ(card->parentCard(), parent);
  EXPECT_EQ(Stage().managerLogic->moves, 2);
  EXPECT_FALSE(Stage().executor.HasCommands());
  EXPECT_EQ(storage::PlayerPrefAPI::LoadMove(), 2);
  // Nothing left to undo: a second press changes nothing.
  driver->Undo();
  EXPECT_EQ(Stage().managerLogic->moves, 2);
}

TEST_F(PlayTest, RefusedDropReturnsTheCardAndKeepsTheHistory) {
  Open(kDeal);
  table::CardItem* card = driver->CardAt(kColumn1, 1);  // 6S
  table::CardItem* parent = card->parentCard();
  std::string error;
  // 6S on 9C (column 2) breaks the rules.
  EXPECT_FALSE(Play(*solver::Move::Parse("1 2 1"), &error));
  EXPECT_EQ(card->parentCard(), parent);
  EXPECT_FALSE(Stage().executor.HasCommands());
  EXPECT_EQ(Stage().managerLogic->moves, 0);
}

TEST_F(PlayTest, HintPlaysTheSuggestionAndLeavesTheTableAsItWas) {
  Open(kDeal);
  ASSERT_TRUE(Stage().HasHint());
  const auto table = driver->Report();
  app->Hud().OnHintsPressed();
  bool moved = false;
  // Watches frame by frame, up to 120 frames, because after Settle the hint's movement is over and
  // there would be nothing left to see.
  for (int frame = 0; frame < 120 && !moved; ++frame) {
    host->Advance(game::GameDriver::kFrame);
    moved = app->View().movementManager->isMoving();
  }
  EXPECT_TRUE(moved) << "no card travelled for the hint";
  driver->Settle();
  // Drops everything from "moves:" on, so only the cards are compared.
  const auto cards = [](const std::string& report) { return report.substr(0, report.find("moves:")); };
  EXPECT_EQ(cards(driver->Report()), cards(table));
  EXPECT_FALSE(Stage().executor.HasCommands());
  // Asking for a hint starts the game and counts it as played, even though no command enters the
  // history.
  EXPECT_TRUE(storage::GameSettings::instance().isGameStarted);
  EXPECT_EQ(app->Stats().gamesPlayed[0], 1);
}

TEST_F(PlayTest, InterruptedGameResumesWithTheSameTableMovesAndTime) {
  Open(kDeal);
  const auto solution = Solution(kDeal);
  for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(Play(solution[i]));
  host->Advance(3.0);
  // Played after the three-second wait so that the state saved with this move includes that time;
  // LoadTime below reads it back.
  ASSERT_TRUE(Play(solution[3]));
  ASSERT_FALSE(storage::PlayerPrefAPI::LoadDataResume().empty()) << "every move is saved as it is made";
  const auto table = driver->Report();
  const int moves = Stage().managerLogic->moves;
  const int seconds = storage::PlayerPrefAPI::LoadTime();
  EXPECT_GE(seconds, 3);

  Close();
  // Opened without a deal number, so the table must come from the saved game.
  Open();
  EXPECT_EQ(driver->Report().substr(0, table.find("moves:")), table.substr(0, table.find("moves:")));
  EXPECT_EQ(Stage().managerLogic->moves, moves);
  EXPECT_EQ(Stage().managerLogic->ElapsedWholeSeconds(), seconds);
  // The history of the interrupted game came back with it.
  EXPECT_EQ(Stage().executor.executedCommands.size(), 4u);
}

class DailyTest : public GameFixture {
 protected:
  static constexpr int kYear = 2024;
  static constexpr int kMonth = 3;
  static constexpr int kDay = 14;

  // The calendar's play route into the day's deal.
  void OpenDaily(int points) {
    // The game is opened before the day is chosen, so the settings are written into the running
    // game. FromCalendarToGame takes no arguments and depends on them being set by then.
    Open();
    ChooseDay(points);
    control::GameFlowDispatcher::instance()->FromCalendarToGame();
    ASSERT_TRUE(driver->Settle());
  }
  static void ChooseDay(int points) {
    storage::GameSettings& settings = storage::GameSettings::instance();
    settings.isCalendarGame = true;
    settings.calendarGameYear = kYear;
    settings.calendarGameMonth = kMonth;
    settings.calendarGameDay = kDay;
    settings.calendarTryEarnPoints = points;
  }
  // Loads the month again on each call. The list starts at 0, so the 14th is entry 13; 0 means no
  // mark.
  int Mark() const { return daily::CalendarIOManager().LoadMonthRanking(kMonth, kYear)[kDay - 1]; }
};

TEST_F(DailyTest, CompletionWritesTheDaysMarkOnce) {
  OpenDaily(2);
  const int deal = storage::PlayerPrefAPI::GetDailyChallengeDeckSeed();
  ASSERT_GE(deal, 0);
  // The event's date has no leading zeros, 2024-3-14, unlike the HUD label's 2024-03-14.
  EXPECT_EQ(sender.Last("View").game_mode, "daily_challenge_2024-3-14");
  PlayToWin(Solution(deal));
  EXPECT_EQ(Mark(), 2);
  // Winning clears the calendar flag, so the second round has to go through OpenDaily again.
  EXPECT_FALSE(storage::GameSettings::instance().isCalendarGame);
  EXPECT_EQ(sender.Last("Level Complete").game_mode, "daily_challenge_2024-3-14");

  // The same day won again with another value keeps the first mark.
  Close();
  // Three points are at stake this time, and the deal is checked to be the same, so a mark still
  // at 2 shows that the second win didn't overwrite it.
  OpenDaily(3);
  ASSERT_EQ(storage::PlayerPrefAPI::GetDailyChallengeDeckSeed(), deal);
  PlayToWin(Solution(deal));
  EXPECT_EQ(Mark(), 2);
}

// A daily challenge the solver played out is not won: no medal, and the HUD named the day.
TEST_F(DailyTest, ASolutionPlayedOutEarnsNoMedal) {
  OpenDaily(3);
  EXPECT_EQ(app->Hud().dealLabels.front()->String(), "Daily 2024-03-14");
  // Solving starts once the deal is known to be winnable, so the playback can reach the result
  // window.
  ASSERT_EQ(WaitForVerdict(), control::Winnability::Winnable);
  Stage().SolveFromHere();
  ASSERT_TRUE(Stage().IsPlayingSolution());
  app->Hud().OnX3SolutionPressed();
  RunUntil([this] { return IsOpen("ResultPref"); }, 120.0);
  EXPECT_EQ(Mark(), 0);
  EXPECT_EQ(app->Stats().gamesWon[0], 0);
  // The flag is cleared here as after a win, although no mark and no win were recorded.
  EXPECT_FALSE(storage::GameSettings::instance().isCalendarGame);
}

}  // namespace
}  // namespace e2e
