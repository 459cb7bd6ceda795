/*
 * Plays the daily challenge route by taps on a headless host, from the HUD's play menu through the
 * calendar window to a dealt number. RoutingHud passes the HUD's press to the GameFlowDispatcher,
 * which opens the calendar, and the deal made by Play ends up in stage. The tests then read the
 * settings, the stored marks and the nodes on screen. They also save rendered pictures, which are
 * checked for being written but not compared with anything.
 */
#include "CalendarFixture.h"
#include "FlowFakes.h"

#include <cstdlib>
#include <filesystem>

#include "backends/headless/HeadlessHost.h"
#include "control/GameFlowDispatcher.h"
#include "platform/scene/Text.h"
#include "storage/ImageSettings.h"
#include "storage/art/GameArt.h"
#include "table/IHUDActions.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"
#include "ui/windows/CollectionWindowScreen.h"
#include "support/OutputPath.h"

namespace ui::testing {
namespace {

// The controller's HUD face as far as the calendar route goes.
class RoutingHud : public table::IHUDActions {
 public:
  // Goes through the dispatcher's static instance, not the fixture's pointer, and does nothing
  // while there is no dispatcher.
  void OnDailyChallengePressed() override {
    if (auto* flow = control::GameFlowDispatcher::instance()) flow->FromManagerToCalendar();
  }
  void OnBackToMenuPressed() override {}
  void OnShowManualPressed() override {}
  void OnOptionsPressed() override {}
  void OnNewGamePressed() override {}
  void OnRestartPressed() override {}
  void OnStatisticPressed() override {}
  void OnHintsPressed() override {}
  void OnUndoPressed() override {}
  void OnRedoPressed() override {}
  void OnNoUsefulHintsPressed() override {}
  void OnExitSolution() override {}
  void OnOtherGamesPressed() override {}
};

// The whole route in a headless world: the HUD's play menu, the calendar window, the deal.
class CalendarWindowTest : public CalendarFixture {
 protected:
  void SetUp() override {
    CalendarFixture::SetUp();
    // The world belongs to the base fixture and must exist before the host. The size is a portrait
    // screen, which is why the portrait layout is checked later.
    host = std::make_unique<backends::HeadlessHost>(world, 1080, 1920);
    storage::art::RegisterGameArt(world.Sprites(), storage::ImageSettings::instance());
    hud = &HUDController::Ensure(world);
    // The HUD takes the address of routing, a member that outlives each test body. This route
    // needs no other controller, so the rest are null.
    hud->SetController(&routing, nullptr, nullptr);
    manager->services.hud = hud;
    manager->services.tableSave = &tableSave;
    flow = std::make_unique<control::GameFlowDispatcher>(Settings(), *manager);
    manager->services.flow = flow.get();
    flow->stageManager = &stage;
    world.Advance(0.1);
  }
  void TearDown() override {
    // The dispatcher and the host go first, as both were built on objects of the base fixture.
    flow.reset();
    host.reset();
    CalendarFixture::TearDown();
  }

  void Tap(const platform::Node& node) {
    // Taps the middle of the node as it lies on the screen, then steps the world so the effects
    // can be checked at once.
    host->Tap(host->ScreenCenterOf(node));
    world.Advance(0.1);
  }
  // Opens the menu with the bottom panel's Play and taps its fifth slot, Slot4. The title check
  // makes a reordered menu fail here, not later in some other window.
  void OpenFromPlayMenu() {
    Tap(*world.Root().FindDescendant("BottomPanel")->FindChild("Play"));
    platform::Node* entry = world.Root().FindDescendant("PlayMenu")->FindChild("Slot4");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->GetComponent<PopUpButton>()->Title(), "Daily Challenge");
    Tap(*entry);
    ASSERT_NE(Screen(), nullptr) << "the play menu's Daily Challenge opens the calendar";
  }
  void SavePicture(const std::string& file) {
    // Renders first, so the picture shows the state just reached.
    host->Render();
    EXPECT_TRUE(host->SavePng(test_support::OutputPath("calendar/" + file)));
  }

  std::unique_ptr<backends::HeadlessHost> host;
  HUDController* hud = nullptr;
  RoutingHud routing;
  RecordingTableSave tableSave;
  DealingStage stage;
  std::unique_ptr<control::GameFlowDispatcher> flow;
};

TEST_F(CalendarWindowTest, PickADayPlayItAndSeeItMarkedOnReturn) {
  // Five days are done, with 4 March left as the gap that this test will fill.
  Mark(3, 2024, {1, 2, 3, 5, 6});
  OpenFromPlayMenu();
  // 10 March is the date selected on opening. The tap on the 20th must leave it alone.
  EXPECT_EQ(PlayedDate(), (daily::CalendarDate{2024, 3, 10}));
  SavePicture("calendar.png");

  // A tap on a future day does nothing; a tap on 4 March selects it.
  Tap(Cell(CellOf(20)).GetNode());
  EXPECT_EQ(PlayedDate(), (daily::CalendarDate{2024, 3, 10}));
  Tap(Cell(CellOf(4)).GetNode());
  EXPECT_EQ(PlayedDate(), (daily::CalendarDate{2024, 3, 4}));
  EXPECT_EQ(Screen()->txtDateTime.front()->String(), "March 4");

  // The bottom panel also has a node named Play, so the search starts at the calendar window.
  Tap(*CalendarWindow()->FindDescendant("Play"));
  EXPECT_EQ(CalendarWindow(), nullptr);
  ASSERT_EQ(stage.deals.size(), 1u);
  control::LevelManager levels(Settings(), stage.random);
  EXPECT_EQ(stage.deals.back(), levels.GetAndSaveDailyChallengeSeed(2024, 3, 4, false));
  EXPECT_TRUE(Settings().isCalendarGame);
  EXPECT_TRUE(hud->portraitLayout->ActiveSelf()) << "the HUD shows again under the new game";

  // The game controller's completion of that game: the mark to earn on the played date, and the
  // won flag.
  ASSERT_EQ(Settings().calendarTryEarnPoints, 1);
  daily::CalendarIOManager io;
  auto ranking = io.LoadMonthRanking(3, 2024);
  // Entry 3 belongs to 4 March, since the ranking counts from zero and the played day from one.
  ranking[static_cast<std::size_t>(Settings().calendarGameDay - 1)] = Settings().calendarTryEarnPoints;
  io.SaveMonthRanking(3, 2024, ranking);
  Settings().isGameWon = true;
  // Five marks fill about 0.16 of the bar; the sixth should bring it to about 0.19.
  const float fillBefore = 5.0f / 31.0f;

  OpenFromPlayMenu();
  EXPECT_TRUE(Completed(CellOf(4)));
  EXPECT_EQ(View()->progressText->String(), "6/31");
  EXPECT_GT(View()->FillAmount(), fillBefore);
  // Opening the calendar clears the won flag, and the selection returns to 10 March instead of
  // staying on the day played.
  EXPECT_FALSE(Settings().isGameWon);
  EXPECT_EQ(PlayedDate(), (daily::CalendarDate{2024, 3, 10}));
}

TEST_F(CalendarWindowTest, PaintsTheMonthAndTheCollection) {
  // A richer month for the picture: February mostly done (silver), some of March.
  MarkRange(2, 2024, 1, 22);
  Mark(3, 2024, {1, 2, 4, 5, 6, 8});
  OpenFromPlayMenu();
  world.Advance(0.2);
  SavePicture("calendar_march.png");

  // Cells that are shown paint; the arrows follow the rules.
  EXPECT_TRUE(View()->prevArrow->Touchable());
  // The fixture's current day is in March 2024, so there is no later month to go to.
  EXPECT_FALSE(View()->nextArrow->Touchable());

  Tap(*View()->prevArrow);
  EXPECT_EQ(View()->monthYearText->String(), "FEBRUARY 2024");
  SavePicture("calendar_february.png");

  Tap(*CalendarWindow()->FindDescendant("Collection"));
  world.Advance(1.0);
  platform::Node* collection = manager->holder->FindChild("CollectionPref");
  ASSERT_NE(collection, nullptr);
  // The last of the six entries is the month the calendar shows, here February and not the current
  // March.
  EXPECT_EQ(collection->GetComponent<CollectionWindowScreen>()->monthText[5]->String(), "FEB 2024");
  SavePicture("calendar_collection.png");
}

TEST_F(CalendarWindowTest, TheBottomPanelsCalendarButtonOpensTheCalendarAndClosesThePlayMenu) {
  platform::Node* panel = world.Root().FindDescendant("BottomPanel");
  Tap(*panel->FindChild("Play"));
  // Confirms that the menu is open first; otherwise finding it closed below would prove nothing.
  ASSERT_TRUE(hud->popUpWindow->isOpened());
  Tap(*panel->FindChild("Calendar"));
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(hud->popUpWindow->isOpened());
  EXPECT_FALSE(hud->playClicked) << "the next Play tap opens the menu again";
}

}  // namespace
}  // namespace ui::testing
