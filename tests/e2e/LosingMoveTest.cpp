// The coach at the table: the move that lost a winnable game, shown and named, and Back to
// winnable, played as a player reaches them (the mark, the L keys, the HUD's control).
#include <chrono>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "control/GameHistory.h"
#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "game/driver/GameDriver.h"
#include "platform/input/Keys.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/HUDTexts.h"
#include "ui/windows/DialogWindowScreen.h"
#include "ui/windows/ResultButtonIniter.h"

namespace e2e {
namespace {

using control::Winnability;
using solver::Move;

// Deal 1's opening of a win; column 5's top card to free cell c then loses it (the solver searches
// the table out without a win).
constexpr int kDeal = 1;
const char* const kOpening[] = {"8 a 1", "8 7 1", "5 7 1", "8 5 1", "5 2 2", "4 2 1",
                                "3 8 1", "6 b 1", "6 c 1", "6 h 1", "c h 1", "6 h 1"};
const char* const kLosingMove = "5 c 1";

class LosingMoveTest : public GameFixture {
 protected:
  ui::HUDController& Hud() const { return app->Hud(); }
  void PlayText(const char* text) {
    std::string error;
    ASSERT_TRUE(Play(*Move::Parse(text), &error)) << text << ": " << error;
  }
  void PlayToTheLoss() {
    for (const char* text : kOpening) PlayText(text);
    ASSERT_EQ(WaitForVerdict(), Winnability::Winnable);
    PlayText(kLosingMove);
    ASSERT_EQ(WaitForVerdict(), Winnability::LostByMove);
  }
  std::string ReportLine(const std::string& key) const {
    const std::string report = driver->Report();
    const std::size_t at = report.find(key + ": ");
    return at == std::string::npos ? "<none>" : report.substr(at, report.find('\n', at) - at);
  }
  std::string Notice() const { return Hud().textsHint.front()->String(); }
  bool GhostShown() const { return app->View().GetNode().FindDescendant("LosingMoveGhost") != nullptr; }
  void Key(platform::Key key, bool ctrl = false) {
    host->Key(platform::KeyEvent{key, ctrl});
    driver->Settle();
  }
  int Moves() const { return Stage().managerLogic->moves; }
  // The cards as the report lists them.
  std::string Cards() const {
    const std::string report = driver->Report();
    return report.substr(0, report.find("moves:"));
  }
};

// The losing move is remembered, reported, named in words and shown for two seconds on a press
// of the mark or the L key.
TEST_F(LosingMoveTest, TheMoveThatLostAWinnableGameIsShownAndNamed) {
  Open(kDeal);
  EXPECT_EQ(ReportLine("losing move"), "losing move: none");
  PlayToTheLoss();
  EXPECT_EQ(ReportLine("losing move"), "losing move: 5 c 1 (move 13)");
  const auto& losing = Stage().LosingMoveOfGame();
  ASSERT_TRUE(losing.has_value());
  const std::string words = ui::hud_texts::MoveWords(*losing);
  EXPECT_EQ(words.rfind("moving ", 0), 0u) << words;
  EXPECT_NE(words.find("from column 5 to a free cell, move 13"), std::string::npos) << words;

  platform::Node* mark = Hud().winnableMarks.front();
  ASSERT_TRUE(mark->ActiveInHierarchy());
  host->Tap(host->ScreenCenterOf(*mark));
  driver->Settle();
  EXPECT_TRUE(GhostShown());
  EXPECT_EQ(Notice(), "The game was lost by " + words + ".");
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-losing-move.png")));
  driver->Wait(control::StageManager::kLosingMoveSeconds + 0.2);
  EXPECT_FALSE(GhostShown());

  Key(platform::Key::L);
  EXPECT_TRUE(GhostShown());
  // An undo takes the loss back, and the ghost with it.
  driver->Undo();
  EXPECT_FALSE(GhostShown());
  EXPECT_EQ(WaitForVerdict(), Winnability::Winnable);
  EXPECT_EQ(ReportLine("losing move"), "losing move: none");
}

// Back to winnable undoes, as undos paid one by one, to the last table the check proved winnable,
// over every move played on past the loss; on a winnable table it does nothing.
TEST_F(LosingMoveTest, BackToWinnableUndoesToTheLastWinnableTableAndPaysEachUndo) {
  Open(kDeal);
  PlayToTheLoss();
  PlayText("6 d 1");
  PlayText("1 6 1");
  ASSERT_EQ(WaitForVerdict(), Winnability::Lost);
  ASSERT_EQ(Moves(), 15);
  const int score = Stage().managerLogic->score;

  platform::Node* rewind = Hud().portraitLayout->FindDescendant("BackToWinnable");
  ASSERT_NE(rewind, nullptr);
  ASSERT_TRUE(rewind->ActiveInHierarchy());
  host->Tap(host->ScreenCenterOf(*rewind));
  driver->Settle();
  EXPECT_EQ(Stage().executor.executedCommands.size(), std::size(kOpening));
  EXPECT_EQ(Moves(), 18) << "each of the three undos is counted";
  EXPECT_LT(Stage().managerLogic->score, score) << "the undos take back what the moves paid";
  EXPECT_EQ(WaitForVerdict(), Winnability::Winnable);
  EXPECT_FALSE(rewind->ActiveInHierarchy());

  // Ctrl+L on a winnable table says so and undoes nothing.
  Key(platform::Key::L, true);
  EXPECT_EQ(Stage().executor.executedCommands.size(), std::size(kOpening));
  EXPECT_EQ(Notice(), "This table can still be won.");
  // The undone moves wait for redo, the losing move first.
  driver->Redo();
  EXPECT_EQ(Stage().executor.executedCommands.size(), std::size(kOpening) + 1);
  EXPECT_EQ(WaitForVerdict(), Winnability::LostByMove);
}

// Played on past the loss, Back to winnable undoes every move since the last winnable table in one
// press, each paid as an undo. Quit and resumed, the game still knows the move that lost it and
// the way back; and a game lost so keeps the losing move in its history.
TEST_F(LosingMoveTest, TheLosingMoveAndTheWayBackOutliveQuittingAndResuming) {
  Open(kDeal);
  for (const char* text : kOpening) PlayText(text);
  ASSERT_EQ(WaitForVerdict(), Winnability::Winnable);
  const std::string winnable = Cards();
  PlayText(kLosingMove);
  ASSERT_EQ(WaitForVerdict(), Winnability::LostByMove);
  // The queen of clubs to a free cell, the six of spades onto the seven of hearts: lost still.
  PlayText("6 d 1");
  PlayText("1 6 1");
  ASSERT_EQ(WaitForVerdict(), Winnability::Lost);
  EXPECT_EQ(ReportLine("losing move"), "losing move: 5 c 1 (move 13)");
  driver->Quit();
  Close();

  Open();
  ASSERT_EQ(Moves(), 15);
  ASSERT_EQ(WaitForVerdict(), Winnability::Lost);
  EXPECT_EQ(ReportLine("losing move"), "losing move: 5 c 1 (move 13)");
  Key(platform::Key::L);
  EXPECT_TRUE(GhostShown());
  EXPECT_EQ(Notice(), "The game was lost by moving 4\u2665 from column 5 to a free cell, move 13.");

  const int score = Stage().managerLogic->score;
  Key(platform::Key::L, true);
  EXPECT_EQ(Cards(), winnable) << "back to before the losing move";
  EXPECT_EQ(Moves(), 18) << "three undos, each counted";
  EXPECT_LT(Stage().managerLogic->score, score) << "each undo paid";
  EXPECT_EQ(WaitForVerdict(), Winnability::Winnable);
  EXPECT_EQ(ReportLine("losing move"), "losing move: none");

  // Lost again and left by a restart: the history names the move.
  PlayText(kLosingMove);
  ASSERT_EQ(WaitForVerdict(), Winnability::LostByMove);
  driver->Restart();
  const auto games = control::GameHistory(storage::PlayerPrefAPI::Store()).Load();
  ASSERT_FALSE(games.empty());
  ASSERT_TRUE(games.back().losingMove.has_value());
  EXPECT_EQ(games.back().losingMove->Report(), "5 c 1 (move 13)");
  EXPECT_EQ(ui::hud_texts::MoveWords(*games.back().losingMove), "moving 4\u2665 from column 5 to a free cell, move 13");
}

// A deal lost from its start has no losing move and no winnable table to go back to: both say so.
TEST_F(LosingMoveTest, ADealLostFromItsStartSaysSoInsteadOfActing) {
  Open(11982);
  ASSERT_EQ(WaitForVerdict(), Winnability::Lost);
  Key(platform::Key::L);
  EXPECT_FALSE(GhostShown());
  EXPECT_EQ(Notice(), "No move lost this game: it could not be won from where the check began.");
  const int moves = Moves();
  Key(platform::Key::L, true);
  EXPECT_EQ(Notice(), "No earlier position of this game was proved winnable.");
  EXPECT_EQ(Moves(), moves);
  EXPECT_EQ(ReportLine("losing move"), "losing move: none");
}

// With the warning on, the losing move is held: "Take it back" leaves the table and the counters
// as they were; asked again by the keys, "Play it" plays it as a normal move. Off, nothing asks.
TEST_F(LosingMoveTest, TheWarningHoldsALosingMoveUntilThePlayerAnswers) {
  Open(kDeal);
  storage::GameSettings::instance().isWarnLosingMoveSet = true;
  // The test is about the question, not the speed of a sanitized build on a busy machine.
  Stage().Warning().SetBudget(std::chrono::seconds(10));
  for (const char* text : kOpening) PlayText(text);
  ASSERT_EQ(WaitForVerdict(), Winnability::Winnable);
  // The cards and the counters; the clock runs on while the question waits.
  const auto tableAndCounters = [this] {
    const std::string report = driver->Report();
    return report.substr(0, report.find("time:")) + ReportLine("score");
  };
  const std::string table = tableAndCounters();
  const int moves = Moves();

  std::string error;
  Play(*Move::Parse(kLosingMove), &error);
  driver->Settle();
  ASSERT_TRUE(IsOpen("DialogPref"));
  auto* dialog = Find("DialogPref")->GetComponent<ui::DialogWindowScreen>();
  EXPECT_EQ(dialog->headText->String(), "This move loses the game");
  ASSERT_EQ(dialog->buttons.size(), 2u);
  EXPECT_EQ(dialog->buttons[0]->text->String(), "Play it");
  EXPECT_EQ(dialog->buttons[1]->text->String(), "Take it back");
  host->Tap(host->ScreenCenterOf(dialog->buttons[1]->GetNode()));
  RunUntil([this] { return !IsOpen("DialogPref"); });
  driver->Settle();
  EXPECT_EQ(tableAndCounters(), table);
  EXPECT_EQ(Moves(), moves);
  EXPECT_EQ(Stage().executor.executedCommands.size(), std::size(kOpening));

  // Keyboard play: column 5, then free cell c.
  Key(platform::Key::Num5);
  Key(platform::Key::C);
  ASSERT_TRUE(IsOpen("DialogPref"));
  dialog = Find("DialogPref")->GetComponent<ui::DialogWindowScreen>();
  host->Tap(host->ScreenCenterOf(dialog->buttons[0]->GetNode()));
  RunUntil([this] { return !IsOpen("DialogPref"); });
  driver->Settle();
  EXPECT_EQ(Moves(), moves + 1);
  EXPECT_EQ(WaitForVerdict(), Winnability::LostByMove);
  EXPECT_EQ(ReportLine("losing move"), "losing move: 5 c 1 (move 13)");

  // Off (as it starts), the same move goes through at once.
  driver->Undo();
  ASSERT_EQ(WaitForVerdict(), Winnability::Winnable);
  storage::GameSettings::instance().isWarnLosingMoveSet = false;
  ASSERT_TRUE(Play(*Move::Parse(kLosingMove), &error)) << error;
  EXPECT_FALSE(IsOpen("DialogPref"));
  EXPECT_EQ(WaitForVerdict(), Winnability::LostByMove);
}

}  // namespace
}  // namespace e2e
