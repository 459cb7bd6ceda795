#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "GameFixture.h"
#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "game/driver/GameDriver.h"
#include "platform/scene/Node.h"
#include "solver/Position.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"

namespace e2e {
namespace {

// Far below one column spacing (100); a little rounding of the interrupted game's glide is
// forgiven.
constexpr float kTolerance = 0.5f;

using Positions = std::map<int, platform::Vec3>;

// One move of the interrupted game as the case sees it.
struct Played {
  std::size_t count;  // moves made so far, this one included
  const solver::Move& move;
  bool fromBottom;  // the card moved was dealt to the bottom of a column
};

// Whether a solution moves a card dealt to the bottom of a column into a free cell, and one onto
// a foundation; followed on the solver's own table, so that any solution will do.
struct BottomMoves {
  bool toCell = false;
  bool home = false;
};

BottomMoves BottomCardMoves(int deal, const std::vector<solver::Move>& solution) {
  solver::Position p = solver::Position::FromDealNumber(deal);
  std::set<int> bottom;
  for (int c = 0; c < solver::Position::kColumns; ++c) bottom.insert(p.columns[c][0]);
  BottomMoves found;
  for (const auto& move : solution) {
    const int card = move.from.kind == solver::PlaceKind::Column
                         ? p.columns[move.from.index][p.heights[move.from.index] - move.count]
                         : p.cells[move.from.index];
    if (bottom.contains(card)) {
      found.toCell |= move.to.kind == solver::PlaceKind::FreeCell;
      found.home |= move.to.kind == solver::PlaceKind::Foundation;
    }
    p.Apply(move);
  }
  return found;
}

class ResumeTest : public GameFixture {
 protected:
  // The first deal whose solution moves bottom cards both ways.
  static int DealMovingBottomCards() {
    for (int deal = 1; deal < 50; ++deal) {
      const auto moves = BottomCardMoves(deal, Solution(deal));
      if (moves.toCell && moves.home) return deal;
    }
    return 0;
  }

  Positions CardPositions() const {
    Positions at;
    for (const auto& [id, card] : app->View().cardsOnStage) {
      if (!card->isRoot()) at[id] = card->GetNode().WorldPosition();
    }
    return at;
  }

  // The cards whose place differs, with both places, one line each.
  static std::string Misplaced(const Positions& before, const Positions& after) {
    std::ostringstream out;
    for (const auto& [id, was] : before) {
      const auto it = after.find(id);
      if (it == after.end()) {
        out << game::GameDriver::CardName(id) << " is gone\n";
        continue;
      }
      const platform::Vec3 now = it->second;
      if (std::abs(now.x - was.x) > kTolerance || std::abs(now.y - was.y) > kTolerance) {
        out << game::GameDriver::CardName(id) << " was at (" << was.x << ", " << was.y << "), is at (" << now.x
            << ", " << now.y << ")\n";
      }
    }
    return out.str();
  }
};

// The bottom cards of the columns are the last of the deal to land, so a replay that starts
// before the deal has ended meets their motions.
TEST_F(ResumeTest, ResumedCardsLieWhereTheyLayAndTakeInputAgain) {
  const int deal = DealMovingBottomCards();
  ASSERT_NE(deal, 0) << "no deal whose solution moves a bottom card to a cell and one home";
  const std::vector<solver::Move> solution = Solution(deal);
  const struct {
    const char* name;
    // True once the interrupted game has gone far enough.
    std::function<bool(const Played&)> done;
  } cases[] = {
      {"a bottom card in a free cell",
       [](const Played& p) { return p.fromBottom && p.move.to.kind == solver::PlaceKind::FreeCell; }},
      {"a bottom card on a foundation",
       [](const Played& p) { return p.fromBottom && p.move.to.kind == solver::PlaceKind::Foundation; }},
      {"a long game", [](const Played& p) { return p.count == 45; }},
      {"a game a few moves from the end", [&solution](const Played& p) { return p.count + 5 == solution.size(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(deal);
    std::set<int> bottom;
    for (const table::CardItem* column : app->View().tableuStacks) bottom.insert(column->childCard()->Id());
    std::size_t played = 0;
    bool done = false;
    while (!done && played + 1 < solution.size()) {
      const solver::Move& move = solution[played];
      const table::CardItem* card = driver->CardAt(move.from, move.count);
      ASSERT_NE(card, nullptr) << "move " << played + 1;
      const bool fromBottom = bottom.contains(card->Id());
      std::string error;
      ASSERT_TRUE(Play(move, &error)) << "move " << played + 1 << " (" << move.ToString() << "): " << error;
      ++played;
      done = c.done({played, move, fromBottom});
    }
    ASSERT_TRUE(done) << "the solution never gets there";
    const Positions before = CardPositions();
    const std::string table = driver->Report();

    Close();
    Open();
    ASSERT_EQ(driver->Report().substr(0, table.find("moves:")), table.substr(0, table.find("moves:")));
    EXPECT_EQ(Misplaced(before, CardPositions()), "");

    // The resumed table plays on: a drag of the next move lands, and the HUD's undo button,
    // pressed with the pointer, takes it back.
    ASSERT_TRUE(driver->HasCardInput());
    std::string error;
    ASSERT_TRUE(Play(solution[played], &error)) << "the move after the resume: " << error;
    EXPECT_EQ(Stage().executor.executedCommands.size(), played + 1);
    platform::Node* undo = app->Hud().portraitLayout->FindDescendant("Undo");
    ASSERT_NE(undo, nullptr);
    host->Tap(host->ScreenCenterOf(*undo));
    driver->Settle();
    EXPECT_EQ(Stage().executor.executedCommands.size(), played);
    EXPECT_EQ(Misplaced(before, CardPositions()), "");
  }
}

// How many cards at the top of each column show as movable (not dimmed), column by column.
std::vector<int> BrightTops(const table::SolitaireStageViewHelperClass& view) {
  std::vector<int> bright;
  for (const table::CardItem* slot : view.tableuStacks) {
    int count = 0;
    for (const table::CardItem* card = slot->getChildestCard(); card && !card->isRoot() && !card->Hide();
         card = card->parentCard()) {
      ++count;
    }
    bright.push_back(count);
  }
  return bright;
}

// With every free cell taken and no column empty only a top card can move, so a run in sequence
// shows its top card alone: so it does live, and so it does when the game is resumed.
TEST_F(ResumeTest, FullFreeCellsShadeTheRunsAfterAResume) {
  Open(1);
  // 8D onto 9C makes a run of two on column 2; then the four cells fill up.
  for (const char* text : {"3 a 1", "3 2 1", "1 b 1", "4 c 1", "5 d 1"}) {
    const auto move = solver::Move::Parse(text);
    ASSERT_TRUE(move.has_value()) << text;
    std::string error;
    ASSERT_TRUE(Play(*move, &error)) << text << ": " << error;
  }
  ASSERT_EQ(driver->Report().substr(0, driver->Report().find('\n', driver->Report().find("freecells:"))),
            "foundations: - - - -\nfreecells: 2H 6S 6H 6C");
  const std::vector<int> oneEach(8, 1);
  EXPECT_EQ(BrightTops(app->View()), oneEach) << "live";

  Close();
  Open();
  ASSERT_TRUE(driver->Settle());
  EXPECT_EQ(BrightTops(app->View()), oneEach) << "resumed";
  driver->Wait(5);
  EXPECT_EQ(BrightTops(app->View()), oneEach) << "resumed, later";

  // A cell emptied again lets the run of two move, and shows it.
  driver->Undo();
  EXPECT_EQ(BrightTops(app->View())[1], 2);
}

// The window's start brings a game back with the score it was closed with: the clock's
// deductions and an undo after them take points the replayed moves alone would pay back.
TEST_F(ResumeTest, TheScoreComesBackAsTheWindowWasClosedWithIt) {
  Open(617);
  for (const char* text : {"1 a 1", "2 b 1", "3 c 1"}) {
    const auto move = solver::Move::Parse(text);
    ASSERT_TRUE(move.has_value()) << text;
    std::string error;
    ASSERT_TRUE(Play(*move, &error)) << text << ": " << error;
  }
  driver->Wait(12);
  driver->Undo();
  driver->Wait(10);
  const int live = Stage().managerLogic->score;
  ASSERT_EQ(live, 6) << "15 paid, 2 and 2 taken by the clock, 5 by the undo";
  driver->Quit();

  Close();
  Open();
  EXPECT_EQ(Stage().managerLogic->score, live);
  EXPECT_EQ(Stage().managerLogic->moves, 4);
}

}  // namespace
}  // namespace e2e
