// A finished game played again from the statistics window's history page: its steps both ways by
// the playback bar and the arrow keys, and the game in progress put back as it was when the
// replay is left, or when the process quits during it and a new one starts.
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"

#include "control/GameHistory.h"
#include "control/ManagerLogic.h"
#include "control/replay/ReplayScript.h"
#include "control/solve/TablePosition.h"
#include "control/stage/StageManager.h"
#include "platform/scene/Node.h"
#include "solver/Position.h"
#include "solver/PositionText.h"
#include "storage/PlayerPrefAPI.h"
#include "ui/hud/HUDController.h"
#include "ui/widgets/ScrollList.h"

namespace e2e {
namespace {

constexpr int kDeal = 617;

class ReplayRouteTest : public GameFixture {
 protected:
  // Everything the store holds: the settings, the statistics, the saved game, the history.
  struct Stored {
    std::map<std::string, platform::MemoryPrefStore::Value> values;
    std::vector<platform::HistoryRow> history;
    bool operator==(const Stored&) const = default;
  };
  Stored TakeStore() const { return {store.Values(), store.History()}; }
  // The store as it was, naming each key that differs.
  void ExpectStore(const Stored& before, const std::string& what) const {
    const Stored now = TakeStore();
    for (const auto& [key, value] : before.values) {
      const auto it = now.values.find(key);
      EXPECT_TRUE(it != now.values.end() && it->second == value) << what << ": key " << key << " changed";
    }
    for (const auto& [key, value] : now.values) EXPECT_TRUE(before.values.contains(key)) << what << ": key " << key << " added";
    EXPECT_EQ(now.history, before.history) << what;
  }

  // The game on the table as the player sees it and as undo would take it back.
  struct Game {
    solver::Position position;
    int moves = 0;
    int seconds = 0;
    int score = 0;
    std::size_t undos = 0;
    bool operator==(const Game&) const = default;
  };
  Game TakeGame() const {
    const auto now = control::TablePosition::Read(*Stage().Links().piles);
    EXPECT_TRUE(now) << "the table holds every card";
    const control::ManagerLogic& logic = *Stage().managerLogic;
    return {now ? now->Position() : solver::Position{}, logic.moves, logic.ElapsedWholeSeconds(), logic.score,
            Stage().executor.executedCommands.size()};
  }
  solver::Position Table() const {
    const auto now = control::TablePosition::Read(*Stage().Links().piles);
    return now ? now->Position() : solver::Position{};
  }

  // Plays the first moves of a solution; seen gets the table before the first and after each.
  void PlayMoves(const std::vector<solver::Move>& moves, std::size_t count) {
    seen = {Table()};
    for (std::size_t i = 0; i < count; ++i) {
      std::string error;
      ASSERT_TRUE(Play(moves[i], &error)) << "move " << i + 1 << ": " << error;
      driver->Settle();
      seen.push_back(Table());
    }
  }
  platform::Node* InWindow(const std::string& window, const std::string& name) const {
    platform::Node* top = Find(window);
    return top ? game::GameDriver::ShownDescendant(*top, name) : nullptr;
  }
  // Play menu, Stats, History, as the player goes.
  void OpenHistory() {
    ASSERT_TRUE(driver->ChoosePlayMenu("Stats"));
    ASSERT_TRUE(driver->TapNode(InWindow("StatsPref", "History")));
    driver->Settle();
    ASSERT_NE(InWindow("StatsPref", "List"), nullptr);
  }
  // The history's row at slot, then Replay; runs until the replay's deal is on the table.
  void ReplayRow(int slot) {
    platform::Node* list = InWindow("StatsPref", "List");
    ASSERT_NE(list, nullptr);
    // The newest is selected as the page opens (a tap on a selected row replays it at once).
    if (slot > 0) {
      ASSERT_TRUE(driver->TapNode(list->FindChild("Row" + std::to_string(slot))));
    }
    ASSERT_TRUE(driver->TapNode(InWindow("StatsPref", "Replay")));
    RunUntil([&] { return Stage().IsReplaying() && OpenWindows().empty() && driver->Settle(); });
  }
  bool PressBar(const std::string& name) {
    platform::Node* bar = app->Hud().solutionBar;
    const bool pressed = bar && driver->TapNode(game::GameDriver::ShownDescendant(*bar, name));
    driver->Settle();
    return pressed;
  }
  void Key(platform::Key key) {
    host->Key(key);
    driver->Settle();
  }

  // The tables of the last PlayMoves, as the player saw them.
  std::vector<solver::Position> seen;
};

TEST_F(ReplayRouteTest, ALostGameStepsBothWaysAndLeavingPutsTheGameInProgressBack) {
  const auto solution = Solution(kDeal);
  Open(kDeal);
  // A game lost by a restart after three moves: the history's newest.
  PlayMoves(solution, 3);
  const std::vector<solver::Position> lost = seen;
  driver->Restart();
  driver->Settle();
  // The game in progress: two moves, the second undone (so redo has it), a clock running.
  PlayMoves(solution, 2);
  driver->Undo();
  driver->Wait(4.0);
  const Game inProgress = TakeGame();

  OpenHistory();
  // The statistics window writes the win rates it recomputes as it opens: the store from then.
  const Stored stored = TakeStore();
  ReplayRow(0);
  ASSERT_EQ(Stage().ReplaySteps(), 3u);
  EXPECT_EQ(Stage().ReplayStepsPlayed(), 0u);
  EXPECT_EQ(Table(), lost[0]) << "the replay starts from the deal";

  // Forward and back by the bar's buttons and by the arrows.
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-replay-bar.png")));
  ASSERT_TRUE(PressBar("SolutionForward"));
  EXPECT_EQ(Table(), lost[1]);
  Key(platform::Key::Right);
  EXPECT_EQ(Table(), lost[2]);
  Key(platform::Key::Left);
  EXPECT_EQ(Table(), lost[1]);
  ASSERT_TRUE(PressBar("SolutionBack"));
  EXPECT_EQ(Table(), lost[0]);
  // Step back at the start stays there.
  Key(platform::Key::Left);
  EXPECT_EQ(Stage().ReplayStepsPlayed(), 0u);

  // Play runs the steps out by itself, and stops at the end.
  ASSERT_TRUE(PressBar("SolutionX3"));
  RunUntil([&] { return Stage().ReplayStepsPlayed() == 3u && driver->Settle(); });
  EXPECT_EQ(Table(), lost[3]);
  Key(platform::Key::Right);
  EXPECT_EQ(Stage().ReplayStepsPlayed(), 3u);
  ExpectStore(stored, "nothing of the replay is written");

  ASSERT_TRUE(PressBar("SolutionExit"));
  RunUntil([&] { return !Stage().IsReplaying() && driver->Settle(); });
  EXPECT_FALSE(app->Hud().solutionBar->ActiveSelf());
  EXPECT_EQ(TakeGame(), inProgress) << "table, counters, clock and undo as they were";
  ExpectStore(stored, "statistics, history and the saved game as they were");
  // The redo list came back too.
  driver->Redo();
  driver->Settle();
  EXPECT_NE(Table(), inProgress.position);
  EXPECT_EQ(Stage().executor.executedCommands.size(), inProgress.undos + 1);
}

TEST_F(ReplayRouteTest, QuittingDuringAReplayResumesTheGameInProgressInTheNextProcess) {
  const auto solution = Solution(kDeal);
  Open(kDeal);
  PlayMoves(solution, 4);
  const std::vector<solver::Position> lost = seen;
  driver->Restart();
  driver->Settle();
  PlayMoves(solution, 1);
  const Game inProgress = TakeGame();
  const auto history = store.History();

  OpenHistory();
  ReplayRow(0);
  ASSERT_TRUE(PressBar("SolutionForward"));
  ASSERT_TRUE(PressBar("SolutionForward"));
  ASSERT_EQ(Table(), lost[2]);
  driver->Quit();
  Close();

  Open();
  RunUntil([&] { return driver->Settle(); });
  EXPECT_FALSE(Stage().IsReplaying());
  EXPECT_EQ(Table(), inProgress.position) << "the game in progress, not the replay";
  EXPECT_EQ(Stage().managerLogic->moves, inProgress.moves);
  EXPECT_EQ(store.History(), history);
}

TEST_F(ReplayRouteTest, AWonGameReplaysToEveryCardHomeAndCountsNothing) {
  const auto solution = Solution(kDeal);
  Open(kDeal);
  PlayToWin(solution);
  // The result window's New Game: a new deal in progress.
  ASSERT_TRUE(driver->TapNode(InWindow("ResultPref", "Button")));
  RunUntil([&] { return OpenWindows().empty() && driver->Settle(); });
  ASSERT_TRUE(Play(Solution(storage::PlayerPrefAPI::GetGameSeed()).front()));
  const Game inProgress = TakeGame();

  OpenHistory();
  const Stored stored = TakeStore();
  ReplayRow(0);
  ASSERT_EQ(Stage().ReplaySteps(), solution.size());
  ASSERT_TRUE(PressBar("SolutionX3"));
  RunUntil([&] { return Stage().ReplayStepsPlayed() == solution.size() && driver->Settle(); }, 120.0);
  EXPECT_EQ(Table().CardsHome(), 52);
  driver->Wait(2.0);
  EXPECT_TRUE(OpenWindows().empty()) << "no win window, no result: a replay is no game";
  ExpectStore(stored, "");

  ASSERT_TRUE(PressBar("SolutionExit"));
  RunUntil([&] { return !Stage().IsReplaying() && driver->Settle(); });
  EXPECT_EQ(TakeGame(), inProgress);
  ExpectStore(stored, "");
}

TEST_F(ReplayRouteTest, TheHistoryScrollsByWheelDragAndKeysInTheGame) {
  Open(kDeal);
  control::GameHistory history(store);
  for (int deal = 1; deal <= 30; ++deal) {
    control::GameRecord game;
    game.deal = deal;
    game.moves = deal;
    history.Append(game);
  }
  OpenHistory();
  platform::Node* list = InWindow("StatsPref", "List");
  auto* scroll = list->GetComponent<ui::ScrollList>();
  const platform::Vec2 at = host->ScreenCenterOf(*list);
  host->Wheel(at, -2);
  EXPECT_EQ(scroll->First(), 2 * ui::ScrollList::kWheelRows);
  const float row = (list->Size().y / static_cast<float>(scroll->Rows())) *
                    (static_cast<float>(host->Height()) / world->CanvasSize().y) * list->WorldScale().y;
  host->Drag(at, {at.x, at.y + 3.3f * row}, 12);
  EXPECT_EQ(scroll->First(), 2 * ui::ScrollList::kWheelRows - 3);
  host->Key(platform::Key::End);
  EXPECT_EQ(scroll->Selected(), 29);
  EXPECT_EQ(scroll->First(), scroll->LastFirst());
  host->Key(platform::Key::Home);
  EXPECT_EQ(scroll->First(), 0);
}

// The controller's one entry point, as a game read from text reaches it: the deal and its moves
// in the solver's form. A move the table does not allow ends the steps there, with a notice.
TEST_F(ReplayRouteTest, AGameInTheSolversFormReplaysUpToItsFirstIllegalMove) {
  const auto solution = Solution(kDeal);
  Open(kDeal);
  driver->Settle();
  control::ReplayScript script;
  script.deal = kDeal;
  script.moves = {solution[0], solution[1]};
  // A move onto a foundation of a card that cannot go there.
  script.moves.push_back({solver::Place::Column(0), solver::Place::Home(), 1});
  ASSERT_TRUE(Stage().ReplayGame(script));
  RunUntil([&] { return driver->Settle(); });
  // As text: the cards a position holds, whatever lies past a column's top. The table fills its
  // free cells from the side of the playing hand: which cell holds a card is the table's choice.
  const auto cellsInAnyOrder = [](solver::Position p) {
    std::sort(std::begin(p.cells), std::end(p.cells));
    return solver::WritePosition(p, 4);
  };
  solver::Position expected = solver::Position::FromDealNumber(kDeal);
  for (int step = 0; step < 2; ++step) {
    Stage().StepReplay(1);
    driver->Settle();
    ASSERT_TRUE(expected.TryApply(solution[static_cast<std::size_t>(step)], 4));
    EXPECT_EQ(cellsInAnyOrder(Table()), cellsInAnyOrder(expected)) << "step " << step + 1;
  }
  Stage().StepReplay(1);
  driver->Settle();
  EXPECT_EQ(Stage().ReplayStepsPlayed(), 2u);
  EXPECT_EQ(cellsInAnyOrder(Table()), cellsInAnyOrder(expected));
  // Back from there, the refused step may be tried again, and is refused again.
  Stage().StepReplay(-1);
  Stage().StepReplay(1);
  Stage().StepReplay(1);
  driver->Settle();
  EXPECT_EQ(Stage().ReplayStepsPlayed(), 2u);
  Stage().ExitReplay();
  RunUntil([&] { return !Stage().IsReplaying() && driver->Settle(); });
  EXPECT_EQ(cellsInAnyOrder(Table()), cellsInAnyOrder(solver::Position::FromDealNumber(kDeal)));
}

}  // namespace
}  // namespace e2e
