#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "support/SettingsPages.h"
#include "game/GameShell.h"
#include "game/driver/LayoutFacts.h"
#include "game/ReviewServices.h"
#include "game/driver/WindowGallery.h"
#include "platform/Device.h"
#include "platform/scene/Node.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "platform/scene/Text.h"
#include "storage/GameSettings.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/HideBottomPanelAnim.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"

namespace e2e {
namespace {

using game::LayoutFacts;
using game::WindowGallery;
using services::orientation::DeviceOrientationHandler;

// How the player leaves each screen: the names of a shown control under its window, step by step
// (the first of the generated buttons is "Button"), none for a screen that goes by itself; the
// play menu and the numbered deal are the HUD's own.
struct Exit {
  std::string entry;
  std::string control;
  // A screen that leaves by itself (the win window a few seconds in, the loading screen once the
  // game is in) is only turned once.
  bool closesItself = false;
  // A picture is kept after each turn.
  bool drawn = false;
};

const std::vector<Exit>& Exits() {
  static const std::vector<Exit> exits{
      {"PlayMenu", "Play"},
      {"NumberedDeal", "Close"},
      {"Statistics", "Back", false, true},
      {"History", "Back", false, true},
      {"ResetStatsDialog", "Button"},
      {"Calendar", "Close"},
      {"Collection", "Button"},
      {"Nickname", "Button"},
      {"Manual", "Close"},
      {"Rules", "Back", false, true},
      {"Controls", "Back"},
      {"Scoring", "Back"},
      {"DailyHelp", "Back"},
      {"Tips", "Back"},
      {"Settings", "LeaveButtons/Back", false, true},
      {"Language", "Close", false, true},
      {"CardBack", "Back", false, true},
      {"CardFace", "Back"},
      {"Background", "Back"},
      {"Dialog", "Button"},
      {"Result", "Button"},
      {"LosingMoveWarning", "Button", false, true},
      // The coach's notices go by themselves after a few seconds.
      {"LostTable", "", true, true},
      {"CoachNotice", "", true},
      {"Win", "", true},
      {"SavedDataNotice", "Button"},
      {"CantSaveNotice", "Button"},
      {"RateUs", "Button"},
      // The loading screen goes when the start is done; it has no control of its own.
      {"Loading", ""},
      {"SavedDataNotice", "Button"},
      {"CantSaveNotice", "Button"},
      {"RateUs", "Button"},
      {"Loading", "", true, true},
  };
  return exits;
}

// The desktop game with its orientation handler (the window's shape is the device's
// orientation), so a window open while the player turns the window sees the change.
class WindowRotationTest : public GameFixture {
 protected:
  void SetUp() override {
    screenWidth = 1080;
    screenHeight = 1920;
    Open(617, [this] {
      DeviceOrientationHandler::Hooks hooks;
      hooks.deviceOrientation = [this] {
        return world->ScreenWidth() > world->ScreenHeight() ? platform::DeviceOrientation::LandscapeLeft
                                                            : platform::DeviceOrientation::Portrait;
      };
      hooks.requestScreen = [this](platform::DeviceOrientation asked) {
        world->SetOrientation(platform::Device::IsVertical(asked) ? platform::Orientation::Portrait
                                                                  : platform::Orientation::Landscape);
      };
      DeviceOrientationHandler::instance(*world).Setup(true, std::move(hooks));
    });
    // The rate-us pop-up leaves by its Rate Us, which would open the software centre.
    app->Reviews().openUrl = [this](const std::string& address) { opened.push_back(address); };
  }

  std::vector<std::string> opened;

  // A new window shape, then time for the handler's once-a-second check.
  void Turn(int width, int height) {
    host->Resize(width, height);
    host->Advance(1.2);
    driver->Settle();
  }

  const WindowGallery::Entry& Entry(const std::string& name) const {
    for (const auto& entry : WindowGallery::Entries()) {
      if (entry.name == name) return entry;
    }
    throw std::invalid_argument("no gallery entry " + name);
  }

  void ExpectSound(const std::string& when) {
    for (const std::string& fault : LayoutFacts::Check(*app)) ADD_FAILURE() << when << ": " << fault;
  }

  // Where each control the player can reach stands, in whole canvas units.
  std::vector<std::string> ControlPlaces() const {
    std::vector<std::string> places;
    for (const platform::Node* control : LayoutFacts::Controls(*world, LayoutFacts::ReachableLayers(*app))) {
      const platform::Rect r = control->WorldRect();
      std::ostringstream place;
      place << LayoutFacts::PathOf(*control) << " " << std::lround(r.x) << "," << std::lround(r.y) << " "
            << std::lround(r.width) << "x" << std::lround(r.height);
      places.push_back(place.str());
    }
    return places;
  }

  // A picture of a screen that builds its view anew on a turn, as the turn left it.
  void Draw(const Exit& exit, const std::string& shape) {
    if (!exit.drawn) return;
    host->Render();
    EXPECT_TRUE(host->SavePng(OutputPath("turned-" + exit.entry + "-" + shape + ".png")));
  }

  bool IsShown(const std::string& entry) const {
    const ui::HUDController& hud = app->Hud();
    if (entry == "PlayMenu") return hud.popUpWindow && hud.popUpWindow->isOpened();
    if (entry == "NumberedDeal") return hud.numberedDealWindow && hud.numberedDealWindow->isOpened();
    if (entry == "Loading") {
      const platform::Node* loading = world->Root().FindChild(game::GameShell::kPreloadScene);
      return loading && loading->ActiveSelf() && !loading->IsDestroyPending();
    }
    return IsOpen(Entry(entry).topWindow);
  }

  platform::Node* ExitControl(const Exit& exit) const {
    const ui::HUDController& hud = app->Hud();
    if (exit.entry == "PlayMenu") return driver->HudButton(exit.control);
    if (exit.entry == "NumberedDeal") {
      for (ui::PopUpButton* button : hud.numberedDealWindow->popUpButtons) {
        if (button->GetNode().ActiveInHierarchy() && game::GameDriver::Titled(*button, exit.control)) {
          return &button->GetNode();
        }
      }
      return nullptr;
    }
    // The top window of the stack, the one that takes the pointer.
    const auto& windows = app->PopUps().holder->Children();
    platform::Node* node = windows.empty() ? nullptr : windows.back().get();
    std::istringstream steps(exit.control);
    const std::string first = exit.control.substr(0, exit.control.find('/'));
    if (platform::Node* chip = node ? test_support::SettingsPageChipFor(node->FindDescendant(first)) : nullptr) {
      driver->TapNode(chip);
    }
    for (std::string step; node && std::getline(steps, step, '/');) node = game::GameDriver::ShownDescendant(*node, step);
    return node;
  }

  static std::string TextUnder(const platform::Node& root, const std::string& name) {
    const platform::Node* node = game::GameDriver::ShownDescendant(root, name);
    const auto* text = node ? node->GetComponent<platform::Text>() : nullptr;
    return text ? text->String() : "<none>";
  }
};

TEST_F(WindowRotationTest, EveryScreenOfTheGalleryIsTurned) {
  for (const auto& entry : WindowGallery::Entries()) {
    if (entry.name == "Table") continue;
    const bool listed = std::any_of(Exits().begin(), Exits().end(), [&](const Exit& e) { return e.entry == entry.name; });
    EXPECT_TRUE(listed) << entry.name << " is turned by no case below";
  }
}

// The screens in runs of the list, each run turned in a game of its own so that no one test takes
// long; within a run the screens follow one another as in the list.
constexpr int kTurnRuns = 5;

std::vector<Exit> TurnRun(int run) {
  const std::vector<Exit>& all = Exits();
  const auto begin = all.begin() + static_cast<std::ptrdiff_t>(all.size() * run / kTurnRuns);
  const auto end = all.begin() + static_cast<std::ptrdiff_t>(all.size() * (run + 1) / kTurnRuns);
  return {begin, end};
}

class WindowRotationRunTest : public WindowRotationTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindowRotationRunTest, AWindowOpenWhileTheWindowTurnsTakesTheLayoutOfTheNewShapeAndStillAnswers) {
  const std::vector<Exit> exits = TurnRun(GetParam());
  // What each screen looks like opened fresh in either shape.
  std::map<std::string, std::vector<std::string>> portrait;
  std::map<std::string, std::vector<std::string>> landscape;
  for (auto* shapes : {&portrait, &landscape}) {
    Turn(shapes == &portrait ? 1080 : 1920, shapes == &portrait ? 1920 : 1080);
    for (const Exit& exit : exits) {
      ASSERT_TRUE(Entry(exit.entry).open(*app, *driver)) << exit.entry;
      (*shapes)[exit.entry] = ControlPlaces();
      WindowGallery::Dismiss(*app, *driver);
    }
  }
  Turn(1080, 1920);
  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.entry);
    ASSERT_TRUE(Entry(exit.entry).open(*app, *driver));
    Turn(1920, 1080);
    ExpectSound("turned to landscape");
    EXPECT_EQ(ControlPlaces(), landscape[exit.entry]) << "laid out as when opened in landscape";
    Draw(exit, "landscape");
    if (exit.closesItself) {
      WindowGallery::Dismiss(*app, *driver);
      Turn(1080, 1920);
      continue;
    }
    Turn(1080, 1920);
    ExpectSound("turned back to portrait");
    EXPECT_EQ(ControlPlaces(), portrait[exit.entry]) << "laid out as when opened upright";
    Draw(exit, "portrait");
    ASSERT_TRUE(IsShown(exit.entry)) << "the screen stays open through the turns";
    if (exit.control.empty()) {
      WindowGallery::Dismiss(*app, *driver);
      continue;
    }
    ASSERT_TRUE(driver->TapNode(ExitControl(exit))) << "no shown " << exit.control;
    EXPECT_FALSE(IsShown(exit.entry)) << "a tap on " << exit.control << " leaves the screen after the turns";
    WindowGallery::Dismiss(*app, *driver);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowRotationRunTest, ::testing::Range(0, kTurnRuns),
                         [](const auto& info) { return "From" + TurnRun(info.param).front().entry; });

TEST_F(WindowRotationTest, TheStatisticsFollowATurnWithTheirFiguresAndTheResetStillWorks) {
  ASSERT_TRUE(Entry("Statistics").open(*app, *driver));
  platform::Node* stats = app->PopUps().holder->FindChild("StatsPref");
  ASSERT_NE(stats, nullptr);
  const std::string played = TextUnder(*stats, "Value0");
  // Upright the three difficulties stand one under another; on its side they stand in a row.
  const auto groupsInARow = [&] {
    const platform::Node* easy = stats->FindDescendant("GroupEASY");
    const platform::Node* hard = stats->FindDescendant("GroupHARD");
    return easy && hard && easy->WorldPosition().y == hard->WorldPosition().y;
  };
  EXPECT_FALSE(groupsInARow());
  Turn(1920, 1080);
  EXPECT_TRUE(groupsInARow());
  EXPECT_EQ(TextUnder(*stats, "Value0"), played);
  ASSERT_TRUE(driver->TapNode(game::GameDriver::ShownDescendant(*stats, "Reset")));
  ASSERT_TRUE(IsOpen("DialogPref"));
  Turn(1080, 1920);
  EXPECT_FALSE(groupsInARow());
  platform::Node* dialog = app->PopUps().holder->FindChild("DialogPref");
  ASSERT_NE(dialog, nullptr);
  // Its Ok resets the figures and shows them in the statistics' view of now.
  ASSERT_TRUE(driver->TapNode(game::GameDriver::ShownDescendant(*dialog, "Button")));
  EXPECT_FALSE(IsOpen("DialogPref"));
  EXPECT_EQ(TextUnder(*stats, "Value0"), "0");
}

TEST_F(WindowRotationTest, AFreeCellChangeWaitingForItsAnswerKeepsItsWayBackThroughATurn) {
  ASSERT_TRUE(Entry("Settings").open(*app, *driver));
  platform::Node* settings = app->PopUps().holder->FindChild("SettingsPref");
  ASSERT_NE(settings, nullptr);
  const int before = storage::GameSettings::instance().cardSlot;
  platform::Node* slots = settings->FindDescendant("CardSlot");
  ASSERT_NE(slots, nullptr);
  if (platform::Node* chip = test_support::SettingsPageChipFor(slots)) {
    ASSERT_TRUE(driver->TapNode(chip));
  }
  ASSERT_TRUE(driver->TapNode(game::GameDriver::ShownDescendant(*slots, "Option0")));
  ASSERT_TRUE(IsOpen("DialogPref"));
  Turn(1920, 1080);
  platform::Node* dialog = app->PopUps().holder->FindChild("DialogPref");
  ASSERT_NE(dialog, nullptr);
  // The second button is Cancel: the count goes back to the one before the tap.
  const auto buttons = game::GameDriver::ShownDescendant(*dialog, "Buttons");
  ASSERT_NE(buttons, nullptr);
  ASSERT_EQ(buttons->ChildCount(), 2u);
  ASSERT_TRUE(driver->TapNode(buttons->Child(1)));
  EXPECT_EQ(storage::GameSettings::instance().cardSlot, before);
  EXPECT_TRUE(IsOpen("SettingsPref"));
}

TEST_F(WindowRotationTest, ALandscapeWindowResizedToAnotherAspectRefitsTheTableAtOnce) {
  const std::vector<solver::Move> moves = Solution(617);
  ASSERT_GE(moves.size(), 4u);
  Turn(1920, 1080);
  const table::SolitaireStageViewHelperClass& view = app->View();
  std::size_t played = 0;
  for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1600, 1200}, std::pair{2560, 1080},
                                      std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const float cardBefore = view.tableuStacks[0]->GetNode().WorldRect().width * world->CanvasScale();
    host->Resize(width, height);
    // Well inside the handler's second: no turn is involved.
    host->Advance(0.2);
    driver->Settle();
    const platform::Rect window = LayoutFacts::Window(*world);
    std::vector<table::CardItem*> slots = view.tableuStacks;
    slots.insert(slots.end(), view.freeCellStacks.begin(), view.freeCellStacks.end());
    slots.insert(slots.end(), view.foundationStacks.begin(), view.foundationStacks.end());
    for (const table::CardItem* slot : slots) {
      if (!slot->GetNode().ActiveInHierarchy()) continue;
      EXPECT_TRUE(LayoutFacts::Inside(slot->GetNode().WorldRect(), window)) << LayoutFacts::PathOf(slot->GetNode());
      for (const table::CardItem* card : driver->Pile(*slot)) {
        EXPECT_TRUE(LayoutFacts::Inside(card->GetNode().WorldRect(), window)) << LayoutFacts::PathOf(card->GetNode());
      }
    }
    // The bar keeps to the window's top edge, the strip reaches the bottom one: no band of felt.
    const platform::Node* bar = app->Hud().landSpaceLayout->FindChild("TopPanel");
    EXPECT_NEAR(bar->WorldRect().Top(), window.Top(), 0.5f);
    EXPECT_NEAR(app->Hud().bottomPanelLandscape->GetNode().WorldRect().Bottom(), window.Bottom(), 0.5f);
    const float cardAfter = view.tableuStacks[0]->GetNode().WorldRect().width * world->CanvasScale();
    EXPECT_NE(cardAfter, cardBefore) << "the cards keep their size in a window of another size";
    ExpectSound("resized");
    ASSERT_TRUE(Play(moves[played])) << moves[played].ToString();
    ++played;
    driver->Settle();
  }
}

TEST_F(WindowRotationTest, TheCalendarShowsTheLayoutOfTheOrientationAndTheScreensAspect) {
  struct Case {
    int width;
    int height;
    const char* shown;
  };
  // 1.51 and longer is the wide landscape layout; a squarer landscape screen gets the tablet one.
  const std::vector<Case> cases{{1920, 1080, "landscapeLayout"},
                                {1080, 1920, "portraitLayout"},
                                {1600, 1200, "landscapeLayoutiPad"},
                                {2560, 1080, "landscapeLayout"},
                                {1500, 1000, "landscapeLayoutiPad"},
                                {1510, 1000, "landscapeLayout"},
                                {1280, 800, "landscapeLayout"}};
  ASSERT_TRUE(Entry("Calendar").open(*app, *driver));
  platform::Node* calendar = app->PopUps().holder->FindChild("CalendarPref");
  ASSERT_NE(calendar, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Turn(c.width, c.height);
    for (const char* layout : {"portraitLayout", "landscapeLayout", "landscapeLayoutiPad"}) {
      EXPECT_EQ(calendar->FindChild(layout)->ActiveSelf(), std::string(layout) == c.shown) << layout;
    }
  }
  // The shown layout answers the pointer: its Play starts the day's game.
  Turn(1920, 1080);
  ASSERT_TRUE(driver->TapNode(game::GameDriver::ShownDescendant(*calendar, "Play")));
  EXPECT_TRUE(OpenWindows().empty());
}

}  // namespace
}  // namespace e2e
