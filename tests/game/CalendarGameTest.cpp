/*
 * Plays one daily challenge end to end in a headless game: March 4 is picked in the calendar while
 * the date is fixed at March 10, 2024, its deal is won with the solver's moves, and the mark is
 * looked for in the stored ranking and in the reopened calendar. SetUp puts the preference store
 * and the date source in place before it builds the app, then lays a driver over it for taps and
 * card moves. The helpers look windows and cells up afresh on each call, because the calendar
 * closes and opens again during the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "control/LevelManager.h"
#include "control/stage/StageManager.h"
#include "daily/CalendarIOManager.h"
#include "daily/DateSource.h"
#include "game/GameApp.h"
#include "game/driver/GameDriver.h"
#include "platform/Random.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "solver/Position.h"
#include "solver/Solver.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "support/HeadlessFixture.h"
#include "table/CardItem.h"
#include "ui/PopUpManager.h"
#include "ui/calendar/CalendarLayoutView.h"
#include "ui/calendar/CalendarScreen.h"
#include "ui/calendar/CellView.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpButton.h"

namespace ui::testing {
namespace {

class FixedDate : public daily::IDateSource {
 public:
  daily::CalendarDate Today() const override { return {2024, 3, 10}; }
};

// The whole game in a headless world: a day is picked in the calendar opened from the HUD, won
// on the table with the solver's moves played by pointer, and found marked afterwards.
class CalendarGameTest : public test_support::HeadlessFixture {
 protected:
  CalendarGameTest() : HeadlessFixture(1080, 1920) {}

  void SetUp() override {
    storage::PlayerPrefAPI::UseStore(&store);
    daily::DateSource::Install(&today);
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    folder = std::filesystem::temp_directory_path() / ("freecell-calendar-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    app = std::make_unique<game::GameApp>(world, game::GameApp::Options{folder, nullptr});
    ASSERT_TRUE(app->PopUps().templates.Has(CalendarScreen::kTemplate)) << "the game opens the calendar by name";
    auto& s = storage::GameSettings::instance();
    s.startDay = 15;
    s.startMonth = 2;
    s.startYear = 2024;
    driver = std::make_unique<game::GameDriver>(*app, host);
    driver->Settle();
  }
  void TearDown() override {
    // The driver was built on the app, so it goes first; the folder is removed last, and the error
    // code keeps a failed removal from throwing.
    driver.reset();
    app.reset();
    world.Advance(0.1);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // Hides the fixture's Tap to add a Settle, so a lookup right after a tap sees its outcome.
  void Tap(const platform::Node& node) {
    HeadlessFixture::Tap(node);
    driver->Settle();
  }
  // Null while no calendar is open, which the test uses to see it close; Screen, View and DayCell
  // go through this without a check and need it open.
  platform::Node* CalendarWindow() const { return app->PopUps().holder->FindChild(CalendarScreen::kTemplate); }
  CalendarScreen* Screen() const { return CalendarWindow()->GetComponent<CalendarScreen>(); }
  CalendarLayoutView* View() const {
    return CalendarWindow()->FindDescendant("Panel")->GetComponent<CalendarLayoutView>();
  }
  platform::Node& DayCell(int day) const {
    // cellBaseShift is the index of the cell for day 1, so day 4 is at cellBaseShift + 3.
    return View()->Cell(Screen()->cellBaseShift + day - 1)->GetNode();
  }

  void OpenCalendarFromPlayMenu() {
    Tap(*app->Hud().GetNode().FindDescendant("BottomPanel")->FindChild("Play"));
    platform::Node* entry = world.Root().FindDescendant("PlayMenu")->FindChild("Slot4");
    // The entry is found by its slot, so the title is checked before the tap: a reordered menu
    // fails here and not in a later step.
    ASSERT_EQ(entry->GetComponent<PopUpButton>()->Title(), "Daily Challenge");
    Tap(*entry);
    ASSERT_NE(CalendarWindow(), nullptr) << "the play menu opens the calendar";
  }

  // Plays the solver's solution the way the table's input allows: pointer drags once the cards
  // take pointer input, else the drops as the input reports them; then runs the frames until the
  // result window is up.
  void PlayToAWin(int deal) {
    // The moves are solved from the deal number alone, so they fit only if that same deal is on
    // the table.
    const solver::SolveResult solution = solver::Solver().SolveDeal(deal);
    ASSERT_EQ(solution.outcome, solver::Outcome::Solved);
    for (const solver::Move& move : solution.moves) {
      std::string error;
      const bool played = driver->HasCardInput() ? driver->Drag(move, &error) : driver->ReportDrop(move, &error);
      ASSERT_TRUE(played) << move.ToString() << ": " << error << "\n" << driver->Report();
    }
    // Stops as soon as the result window opens and gives up after 30 seconds of game time, so a
    // missing window fails the next line and doesn't hang the test.
    for (double t = 0.0; t < 30.0 && !app->PopUps().IsOpen("ResultPref"); t += 0.1) host.Advance(0.1);
    ASSERT_TRUE(app->PopUps().IsOpen("ResultPref"));
    driver->Settle();
  }

  FixedDate today;
  std::filesystem::path folder;
  std::unique_ptr<game::GameApp> app;
  std::unique_ptr<game::GameDriver> driver;
};

TEST_F(CalendarGameTest, ADayPickedInTheCalendarIsDealtWonAndMarked) {
  OpenCalendarFromPlayMenu();
  Tap(DayCell(4));
  EXPECT_EQ(Screen()->txtDateTime.front()->String(), "March 4");
  Tap(*CalendarWindow()->FindDescendant("Play"));
  EXPECT_EQ(CalendarWindow(), nullptr);

  auto& s = storage::GameSettings::instance();
  ASSERT_TRUE(s.isCalendarGame);
  platform::Random random;
  // A second LevelManager over the same settings must give the date the same deal the game has
  // stored; that number is then the one solved.
  const int deal = control::LevelManager(s, random).GetAndSaveDailyChallengeSeed(2024, 3, 4, false);
  EXPECT_EQ(storage::PlayerPrefAPI::GetDailyChallengeDeckSeed(), deal) << "the date's deal is on the table";

  PlayToAWin(deal);
  // The month counts from 1 but the ranking's days from 0, so March 4 is entry 3.
  EXPECT_EQ(daily::CalendarIOManager().LoadMonthRanking(3, 2024)[3], 1) << "the won day is marked";

  // The first won challenge asks about the daily reminders, over the result window.
  platform::Node* question = app->PopUps().holder->FindChild("DialogPref");
  ASSERT_NE(question, nullptr) << "the reminders question";
  // The second button declines, so the reminders setting must stay false.
  Tap(*question->FindDescendant("Buttons")->Child(1));
  EXPECT_FALSE(s.isDailyRemindersSet);

  // The result window's button deals on; the calendar opened again shows the day done.
  platform::Node* result = app->PopUps().holder->FindChild("ResultPref");
  ASSERT_NE(result, nullptr);
  platform::Node* next = result->FindDescendant("Buttons");
  ASSERT_TRUE(next && next->ChildCount() > 0);
  Tap(*next->Child(0));
  EXPECT_FALSE(app->PopUps().IsOpen("ResultPref"));

  OpenCalendarFromPlayMenu();
  // The same cell as DayCell(4); cell 0 only lends its boardComplete picture for the comparison.
  EXPECT_EQ(View()->Cell(Screen()->cellBaseShift + 3)->BoardSprite(), View()->Cell(0)->boardComplete);
  // One day won out of March's 31.
  EXPECT_EQ(View()->progressText->String(), "1/31");
  EXPECT_GT(View()->FillAmount(), 0.0f);
  EXPECT_EQ(Screen()->txtDateTime.front()->String(), "March 10") << "the selection moves to the open day";
  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("calendar/calendar_after_win.png")));
}

}  // namespace
}  // namespace ui::testing
