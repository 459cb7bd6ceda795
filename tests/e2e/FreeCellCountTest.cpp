// The number of free cells changed in the settings window the way a player changes it, with taps
// and keys: only a confirmed count reaches the table, the rules and the store, on every route.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "support/SettingsPages.h"

#include "control/ManagerLogic.h"
#include "control/solve/TablePosition.h"
#include "control/stage/StageManager.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"
#include "ui/windows/SettingsScreen.h"

namespace e2e {
namespace {

constexpr int kDeal = 5;

class FreeCellCountTest : public GameFixture {
 protected:
  platform::Node* Settings() const { return Find("SettingsPref"); }
  void OpenSettings() { ASSERT_TRUE(driver->TapNode(driver->HudButton("Settings"))); }
  void TapSettings(const std::string& row, const std::string& control) {
    ASSERT_NE(Settings(), nullptr);
    platform::Node* node = Settings()->FindDescendant(row)->FindDescendant(control);
    if (platform::Node* chip = test_support::SettingsPageChipFor(node)) {
      ASSERT_TRUE(driver->TapNode(chip));
    }
    ASSERT_TRUE(driver->TapNode(node)) << row << " " << control;
  }
  // The count the option of this index offers: 1, 2, 4.
  void ChooseCount(int option) { TapSettings("CardSlot", "Option" + std::to_string(option)); }
  void TapDialogButton(std::size_t index) {
    platform::Node* dialog = Find("DialogPref");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(driver->TapNode(dialog->FindDescendant("Buttons")->Child(index)));
  }
  std::vector<int> ShownCells() const {
    std::vector<int> shown;
    const auto& cells = app->View().freeCellStacks;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i]->GetNode().ActiveSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
  // The cards lying in free cells, shown or not.
  int CardsInCells(bool shown) const {
    int count = 0;
    for (const table::CardItem* cell : app->View().freeCellStacks) {
      if (cell->GetNode().ActiveSelf() == shown) count += static_cast<int>(driver->Pile(*cell).size());
    }
    return count;
  }
  // The number of cells the rules play with.
  int CellsInPlay() const {
    const auto position = control::TablePosition::Read(app->View());
    return position ? position->FreeCells() : -1;
  }
};

// Three cards in the cells, then Free cells 1 and Escape on the question: the count stays 4, the
// left-handed switch re-lays the cells with all three cards, and the next start has 4 cells.
TEST_F(FreeCellCountTest, EscapeOnTheQuestionKeepsTheCountAndEveryCardInTheCells) {
  Open(kDeal);
  for (int cell = 0; cell < 3; ++cell) {
    std::string error;
    ASSERT_TRUE(Play({solver::Place::Column(cell), solver::Place::Cell(cell), 1}, &error)) << error;
  }
  ASSERT_EQ(CardsInCells(true), 3);
  OpenSettings();
  ChooseCount(0);
  ASSERT_TRUE(IsOpen("DialogPref"));
  host->Key(platform::Key::Escape);
  driver->Settle();
  EXPECT_EQ(OpenWindows(), std::vector<std::string>{"SettingsPref"});
  EXPECT_EQ(storage::GameSettings::instance().cardSlot, 4);

  TapSettings("LeftHand", "Switch");
  ASSERT_TRUE(storage::GameSettings::instance().isHandSet);
  EXPECT_EQ(ShownCells(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(CardsInCells(true), 3);
  EXPECT_EQ(CardsInCells(false), 0);
  EXPECT_EQ(CellsInPlay(), 4);
  TapSettings("LeaveButtons", "Back");
  EXPECT_TRUE(OpenWindows().empty());

  Close();
  Open();
  EXPECT_EQ(storage::GameSettings::instance().cardSlot, 4);
  EXPECT_EQ(ShownCells().size(), 4u);
  EXPECT_EQ(CardsInCells(true), 3) << "the resumed game has its cards in the cells";
}

// Every way out of the question but "Ok" leaves the confirmed count, in the settings and in the
// store: Cancel, Escape, and the settings window's Back reached while the question is up.
TEST_F(FreeCellCountTest, NoWayOutOfTheQuestionButOkKeepsTheCountItAsked) {
  struct Way {
    const char* name;
    std::function<void()> take;
  };
  const Way ways[] = {
      {"Cancel", [this] { TapDialogButton(1); }},
      {"Escape",
       [this] {
         host->Key(platform::Key::Escape);
         driver->Settle();
       }},
      {"the settings window's Back",
       [this] {
         Settings()->GetComponent<ui::SettingsScreen>()->OnBack();
         driver->Settle();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Open(kDeal);
    OpenSettings();
    ChooseCount(0);
    ASSERT_TRUE(IsOpen("DialogPref"));
    way.take();
    EXPECT_EQ(storage::GameSettings::instance().cardSlot, 4);
    Close();
    Open();
    EXPECT_EQ(storage::GameSettings::instance().cardSlot, 4) << "the next start has the count never confirmed";
    EXPECT_EQ(ShownCells().size(), 4u);
  }
}

// A daily challenge restarted for 2 cells shows and plays 2: a card dropped on a cell that is
// gone goes back.
TEST_F(FreeCellCountTest, ADailyChallengeRestartedForTwoCellsPlaysWithTwo) {
  Open(kDeal);
  ASSERT_TRUE(driver->PlayDaily());
  ASSERT_TRUE(storage::GameSettings::instance().isCalendarGame);
  const auto deal = Stage().DealInPlay();
  TapTop(solver::Place::Column(0));
  OpenSettings();
  ChooseCount(1);
  TapDialogButton(0);
  RunUntil([this] { return OpenWindows().empty(); });
  ASSERT_TRUE(storage::GameSettings::instance().isCalendarGame) << "the same challenge again";
  EXPECT_EQ(Stage().DealInPlay(), deal);
  EXPECT_EQ(storage::GameSettings::instance().cardSlot, 2);

  const std::vector<int> shown = ShownCells();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(CellsInPlay(), 2);
  // The two cells take a card each; a third card has no cell to go to.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    std::string error;
    ASSERT_TRUE(Play({solver::Place::Column(static_cast<int>(i) + 1), solver::Place::Cell(shown[i]), 1}, &error))
        << error;
  }
  const int moves = Stage().managerLogic->moves;
  for (int cell = 0; cell < 4; ++cell) {
    if (std::find(shown.begin(), shown.end(), cell) != shown.end()) continue;
    SCOPED_TRACE("hidden cell " + std::to_string(cell));
    EXPECT_FALSE(Play({solver::Place::Column(3), solver::Place::Cell(cell), 1}));
  }
  EXPECT_EQ(Stage().managerLogic->moves, moves) << driver->Report();
  EXPECT_EQ(CardsInCells(true), 2);
  EXPECT_EQ(CardsInCells(false), 0);
}

}  // namespace
}  // namespace e2e
