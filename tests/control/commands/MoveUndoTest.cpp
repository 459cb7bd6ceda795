#include <gtest/gtest.h>

#include "CommandRecorders.h"
#include "support/RulesTable.h"
#include "control/commands/CommandBuilder.h"
#include "control/commands/CommandExecutor.h"
#include "control/commands/MoveCardCommand.h"
#include "control/commands/ShakeCardCommand.h"
#include "control/commands/TableUndo.h"
#include "table/StageView.h"

namespace rules_test {
namespace {

// Moves and undo as the game controller plays them: commands through the real table's command
// interface, the engine store behind a recorder of the controller's side.
class MoveUndo : public RulesTable {
 protected:
  // The move of a legal drop or tap, played until the card has arrived.
  void Play(const std::string& card, int target) {
    executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(Id(card), target, ParentOf(card), true, false),
                     true);
    host.Advance(1.0);
  }
  void Undo() {
    executor.Unexecute();
    host.Advance(1.0);
  }

  CallLog log;
  ManagerRecorder manager{log, *engine};
  table::StageView viewer{*view, view->deckContainer};
  int removedMoves = 0;
  control::TableUndo undo{*view, [this] { ++removedMoves; }};
  control::CommandBuilder builder{*engine, manager, viewer, &undo};
  control::CommandExecutor executor;
};

TEST_F(MoveUndo, TheAceOfSpadesHomePaysTenAgainAfterItsUndo) {
  Column(0, {"KD", "AS"});
  ASSERT_EQ(engine->GetBetterPlace(Id("AS")), FoundationId(3));  // locks the ace, as a tap does
  Play("AS", FoundationId(3));
  EXPECT_EQ(ParentOf("AS"), FoundationId(3));
  EXPECT_EQ(manager.score, 10);
  EXPECT_TRUE(engine->GetThronCardMove(Id("AS")));

  Undo();
  EXPECT_EQ(ParentOf("AS"), Id("KD"));
  EXPECT_FALSE(Card("AS").Hide()) << "back on its column, it can be picked up again";
  EXPECT_EQ(manager.score, 0);
  EXPECT_FALSE(engine->GetThronCardMove(Id("AS")));
  EXPECT_EQ(removedMoves, 1);

  Play("AS", FoundationId(3));
  EXPECT_EQ(manager.score, 10);
}

TEST_F(MoveUndo, AFreeCellArrivalPaysFiveOnce) {
  Column(0, {"KD", "5H"});
  Column(1, {"6C"});
  Play("5H", kFreeCells[0]);
  EXPECT_EQ(ParentOf("5H"), kFreeCells[0]);
  EXPECT_EQ(manager.score, 5);
  Play("5H", Id("6C"));
  Play("5H", kFreeCells[1]);
  EXPECT_EQ(ParentOf("5H"), kFreeCells[1]);
  EXPECT_EQ(manager.score, 5);
}

TEST_F(MoveUndo, TheEighthColumnPaysNothingTheFirstPaysFive) {
  Column(3, {"KD", "5H"});
  Play("5H", ColumnId(7));
  EXPECT_EQ(ParentOf("5H"), ColumnId(7));
  EXPECT_EQ(manager.score, 0);
  Undo();
  Play("5H", ColumnId(0));
  EXPECT_EQ(ParentOf("5H"), ColumnId(0));
  EXPECT_EQ(manager.score, 5);
}

TEST_F(MoveUndo, UndosTakeBackTheLastMovesInReverseOrder) {
  Column(0, {"KD", "5H"});
  Column(1, {"KC", "4S"});
  Column(2, {"KH", "3D"});
  Play("5H", kFreeCells[0]);
  Play("4S", kFreeCells[1]);
  Play("3D", kFreeCells[2]);
  ASSERT_EQ(manager.score, 15);

  Undo();
  EXPECT_EQ(ParentOf("3D"), Id("KH"));
  EXPECT_EQ(ParentOf("4S"), kFreeCells[1]);
  Undo();
  EXPECT_EQ(ParentOf("4S"), Id("KC"));
  EXPECT_EQ(ParentOf("5H"), kFreeCells[0]);
  Undo();
  EXPECT_EQ(ParentOf("5H"), Id("KD"));
  EXPECT_FALSE(executor.HasCommands());
  EXPECT_EQ(manager.score, 0);
  EXPECT_EQ(removedMoves, 3);
}

TEST_F(MoveUndo, ARefusedDropAndAFailedTapLeaveTheHistoryAlone) {
  Column(0, {"KD", "5H"});
  Column(1, {"KC", "4S"});
  FillColumns(2);
  Play("5H", kFreeCells[0]);

  // The drop of 4S onto KD is refused: the card goes back without a record.
  ASSERT_FALSE(engine->CanAttach(Id("4S"), Id("KD")));
  executor.Execute(std::make_unique<control::MoveCardCommand>(viewer, nullptr, Id("4S"), Id("KC"), -1, false, false),
                   false);
  // A tap on KC finds no place: it only shakes.
  ASSERT_FALSE(engine->HasBetterPlace(Id("KC")));
  executor.Execute(std::make_unique<control::ShakeCardCommand>(viewer, Id("KC")), false);
  host.Advance(1.0);

  ASSERT_EQ(executor.executedCommands.size(), 1u);
  Undo();
  EXPECT_EQ(ParentOf("5H"), Id("KD"));
  EXPECT_EQ(ParentOf("4S"), Id("KC"));
}

}  // namespace
}  // namespace rules_test
