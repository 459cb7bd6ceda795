#include <string>
#include <vector>

#include "GameFixture.h"
#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "game/driver/GameDriver.h"
#include "platform/input/Keys.h"
#include "platform/scene/Node.h"
#include "storage/PrefKeys.h"
#include "ui/hud/HUDController.h"

namespace e2e {
namespace {

constexpr int kDeal = 617;
const std::vector<const char*> kMoves{"1 a 1", "2 b 1", "3 c 1"};

class RedoTest : public GameFixture {
 protected:
  void PlayAll() {
    for (const char* text : kMoves) {
      const auto move = solver::Move::Parse(text);
      ASSERT_TRUE(move.has_value()) << text;
      std::string error;
      ASSERT_TRUE(Play(*move, &error)) << text << ": " << error;
    }
  }
  // The cards as the report lists them, without the counters.
  std::string Table() const {
    const std::string report = driver->Report();
    return report.substr(0, report.find("moves:"));
  }
  void PressRedoButton() {
    platform::Node* redo = app->Hud().portraitLayout->FindDescendant("Redo");
    ASSERT_NE(redo, nullptr);
    ASSERT_TRUE(redo->ActiveInHierarchy());
    host->Tap(host->ScreenCenterOf(*redo));
    driver->Settle();
  }
  int Moves() const { return Stage().managerLogic->moves; }
  int Score() const { return Stage().managerLogic->score; }
};

// Undone moves come back in the order they were made, by the button, Ctrl+Y and Ctrl+Shift+Z;
// each redo pays and counts as the move did, and redo past the last undo does nothing.
TEST_F(RedoTest, TheButtonAndBothKeysReplayTheUndoneMovesInOrder) {
  Open(kDeal);
  const std::string start = Table();
  PlayAll();
  const std::string played = Table();
  const int paid = Score();
  for (int i = 0; i < 3; ++i) driver->Undo();
  ASSERT_EQ(Table(), start);
  ASSERT_EQ(Moves(), 6);

  host->Key(platform::KeyEvent{platform::Key::Y, true});
  driver->Settle();
  EXPECT_EQ(Moves(), 7);
  PressRedoButton();
  EXPECT_EQ(Moves(), 8);
  host->Key(platform::KeyEvent{platform::Key::Z, true, true});
  driver->Settle();
  EXPECT_EQ(Moves(), 9);
  EXPECT_EQ(Table(), played);
  EXPECT_EQ(Score(), paid) << "each redone move pays as it did";
  EXPECT_EQ(Stage().executor.executedCommands.size(), 3u);

  // Nothing left to redo; the redone moves undo as any move.
  driver->Redo();
  EXPECT_EQ(Moves(), 9);
  driver->Undo();
  driver->Undo();
  driver->Redo();
  EXPECT_EQ(Stage().executor.executedCommands.size(), 2u);
}

// A new move after an undo, a restart or a new deal leaves nothing to redo.
TEST_F(RedoTest, ANewMoveARestartAndANewDealEmptyTheRedoList) {
  Open(kDeal);
  PlayAll();
  driver->Undo();
  driver->Undo();
  const auto other = solver::Move::Parse("4 d 1");
  ASSERT_TRUE(other.has_value());
  ASSERT_TRUE(Play(*other));
  const std::string afterNewMove = Table();
  const int moves = Moves();
  driver->Redo();
  EXPECT_EQ(Table(), afterNewMove);
  EXPECT_EQ(Moves(), moves);

  driver->Undo();
  driver->Restart();
  const std::string restarted = Table();
  driver->Redo();
  EXPECT_EQ(Table(), restarted);
  EXPECT_EQ(store.GetString(storage::PrefKeys::RedoMoves), "");
}

// Quitting with undone moves and starting again keeps them for redo; a stored list that no longer
// follows the saved moves (an older version played on after it) is not played onto the table.
TEST_F(RedoTest, RedoTravelsWithTheSavedGameAcrossQuitAndResume) {
  Open(kDeal);
  PlayAll();
  const std::string played = Table();
  driver->Undo();
  driver->Undo();
  driver->Quit();
  Close();

  Open();
  ASSERT_EQ(Moves(), 5);
  driver->Redo();
  driver->Redo();
  EXPECT_EQ(Table(), played);
  EXPECT_EQ(Moves(), 7);

  // An undo leaves a list stored; the saved moves then lose a record as an older version's own
  // undo would, without touching the list.
  driver->Undo();
  driver->Quit();
  Close();
  std::string saved = store.GetString(storage::PrefKeys::ContinueGame);
  saved = saved.substr(0, saved.rfind('*', saved.size() - 2) + 1);
  store.SetString(storage::PrefKeys::ContinueGame, saved);
  Open();
  const std::string resumed = Table();
  const int moves = Moves();
  driver->Redo();
  EXPECT_EQ(Table(), resumed);
  EXPECT_EQ(Moves(), moves);
}

}  // namespace
}  // namespace e2e
