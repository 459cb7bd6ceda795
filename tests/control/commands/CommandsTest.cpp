/*
 * Checks the commands made by the builder and how the executor keeps and undoes them. Each command
 * calls the recorders, whose shared log shows the exact order of store, table and payment calls,
 * while the engine behind ManagerRecorder really changes. Commands run through the executor can be
 * kept for undo; some tests call execute and unexecute directly instead. The store lays deal 1 out
 * in seven columns and a stock, which decides what is turned and what is paid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "CommandRecorders.h"
#include "control/commands/CommandBuilder.h"
#include "control/commands/CommandExecutor.h"
#include "control/commands/CommandListExecutor.h"
#include "control/commands/MoveCardSolitCommand.h"
#include "control/commands/MoveHintCommand.h"
#include "control/commands/ShakeCardCommand.h"
#include "engine/FreeCellDeals.h"
#include "platform/Log.h"

namespace rules_test {
namespace {

using control::CommandBuilder;
using control::CommandExecutor;
using testing::ElementsAre;

// The builder on the engine store of deal 1 (no table), with every seam logged.
class Commands : public testing::Test {
 protected:
  // Commands take card ids, while the tests think in deal positions counted from 0.
  int DealId(int k) const { return deal[static_cast<std::size_t>(k)].id; }
  // Hands over the calls made so far and empties the log in place, so the next check sees only
  // later calls and the recorders' references stay valid.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::vector<SolitaireEngine::Card> deal = SolitaireEngine::FreeCellDeals::GetDeal(1);
  SolitaireEngine::Solitaire engine{deal, std::nullopt};
  CallLog log;
  ManagerRecorder manager{log, engine};
  ViewerRecorder viewer{log};
  UndoRecorder undo{log};
  CommandBuilder builder{engine, manager, viewer, &undo};
  CommandExecutor executor;
};

TEST_F(Commands, AMoveRunsStoreTableAndPaymentAndUndoesInReverse) {
  // The store's third column holds deal cards 3, 4 and 5; only 5 is face up, so moving it
  // uncovers 4. On the table it lay on card 77's place, here any id.
  const int card = DealId(5);
  const int below = DealId(4);
  // Deliberately different from the store's parent, so the log shows which of the two parents each
  // call uses.
  const int viewParent = 77;
  executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(card, -101, viewParent, true, false), true);
  // The store moves and turns first, then the table, and the payment with its mark comes last.
  EXPECT_THAT(TakeLog(), ElementsAre(Call("Move", {card, -101}), Call("TurnCard", {below}),
                                     Call("view.MoveCard", {card, -101, 1, 0}), Call("view.TurnCard", {viewParent}),
                                     Call("Score", {10}), Call("SetThronCardMove", {card, 1})));

  platform::LogCapture capture;
  executor.Unexecute();
  // The exact reverse, with the points negated. The card returns to 77 on the table but to deal
  // card 4 in the store, and the two undo calls follow the table's move.
  EXPECT_THAT(TakeLog(), ElementsAre(Call("SetThronCardMove", {card, 0}), Call("Score", {-10}),
                                     Call("view.TurnCard", {viewParent}),
                                     Call("view.MoveCard", {card, viewParent, 1, 0}), Call("undo.UnlockCard", {card}),
                                     "undo.RemoveDataCard()", Call("TurnCard", {below}), Call("Move", {card, below})));
  EXPECT_TRUE(capture.Contains("executedCommands CommandsPair"));
  EXPECT_FALSE(executor.HasCommands());
}

// A foundation pays 10 and a store column 5. The seven columns hold 1 + 2 + ... + 7 = 28 cards, so
// position 27 is the last card in a column and position 40 lies in the stock, which pays nothing.
TEST_F(Commands, PaymentsFollowTheStoreLayout) {
  struct Case {
    const char* what;
    int who;    // deal position of the moving card
    int where;  // a holder id, or a deal position when >= 0
    int points;
  };
  const Case cases[] = {
      {"onto an empty foundation", 5, -104, 10},    {"onto the first column base", 5, -105, 5},
      {"onto the seventh column base", 5, -111, 5}, {"onto the eighth column, unknown to the store", 5, -112, 0},
      {"onto a card of a store column", 5, 27, 5},  {"onto a card of the store's stock", 5, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine and recorder for each case, because a paid mark or a moved card would change
    // what the next case pays.
    SolitaireEngine::Solitaire fresh{deal, std::nullopt};
    ManagerRecorder paid{log, fresh};
    CommandBuilder build{fresh, paid, viewer, nullptr};
    // Holder ids are negative, so the sign tells them from deal positions.
    const int where = c.where >= 0 ? DealId(c.where) : c.where;
    build.CreateMoveCardAndTryOpenParentCommand(DealId(c.who), where, 0, true, false)->execute();
    EXPECT_EQ(paid.score, c.points);
  }
}

TEST_F(Commands, AStoreArrivalIsPaidOnceUntilItIsUndone) {
  const int card = DealId(0);  // alone in the store's first column
  executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(card, -103, 0, true, false), true);
  executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(card, -105, 0, true, false), true);
  EXPECT_EQ(manager.score, 15);
  // Another foundation and another column base: the marks belong to the card, not to the place, so
  // neither move pays.
  executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(card, -104, 0, true, false), true);
  executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(card, -106, 0, true, false), true);
  EXPECT_EQ(manager.score, 15) << "no second payment of either kind";
  while (executor.HasCommands()) executor.Unexecute();
  // The two unpaid moves take nothing back. The two paid ones return 5 and 10 and clear their
  // marks, which is why the card can earn again below.
  EXPECT_EQ(manager.score, 0);
  EXPECT_FALSE(engine.GetThronCardMove(card));
  EXPECT_FALSE(engine.GetCommunityCardMove(card));
  executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(card, -104, 0, true, false), true);
  EXPECT_EQ(manager.score, 10);
}

// Only the two moves are logged: deal card 4 is uncovered but stays face down, and no points or
// marks follow.
TEST_F(Commands, AUnitarMoveHasNoTurnAndNoPayment) {
  builder.CreateUnitarMoveCommand(DealId(5), -101, 77, false)->execute();
  EXPECT_THAT(TakeLog(), ElementsAre(Call("Move", {DealId(5), -101}), Call("view.MoveCard", {DealId(5), -101, 0, 0})));
}

// Turning is its own inverse, so undo makes the same two calls, with the table first this time.
TEST_F(Commands, ATurnTurnsStoreAndTable) {
  auto turn = builder.CreateUnitarTurnCardCommand(DealId(4));
  turn->execute();
  turn->unexecute();
  EXPECT_THAT(TakeLog(), ElementsAre(Call("TurnCard", {DealId(4)}), Call("view.TurnCard", {DealId(4)}),
                                     Call("view.TurnCard", {DealId(4)}), Call("TurnCard", {DealId(4)})));
}

TEST_F(Commands, StockCommandsShiftTheAskedNumberOfTimes) {
  // One to three shifts are done as asked; 0 and 4 fall back to a single shift.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 1}};
  for (const auto& [times, shifts] : cases) {
    SCOPED_TRACE(times);
    auto shift = builder.CreateShiftDeckCommand(times);
    shift->execute();
    const auto done = TakeLog();
    EXPECT_EQ(std::count(done.begin(), done.end(), "ShiftDeck()"), shifts);
    // Each store shift has its table shift. Undo repeats the same number with the table's flag
    // reversed.
    EXPECT_EQ(std::count(done.begin(), done.end(), Call("view.ShiftDeck", {1})), shifts);
    shift->unexecute();
    const auto undone = TakeLog();
    EXPECT_EQ(std::count(undone.begin(), undone.end(), "UndoShiftDeck()"), shifts);
    EXPECT_EQ(std::count(undone.begin(), undone.end(), Call("view.ShiftDeck", {0})), shifts);
  }
  auto turn = builder.CreateTurnDeckCommand();
  turn->execute();
  turn->unexecute();
  // The two flags run opposite ways: the store gets 0 on execute and 1 on undo, the table 1 and
  // then 0.
  EXPECT_THAT(TakeLog(), ElementsAre(Call("ReverseDeck", {0}), Call("view.TurnDeck", {1}), Call("view.TurnDeck", {0}),
                                     Call("ReverseDeck", {1})));
}

// Every case must raise, and with exactly its message. The first two show that a single move and a
// full move with payment both refuse to run twice.
TEST_F(Commands, MisuseRaisesItsMessage) {
  struct Case {
    const char* message;
    std::function<void()> misuse;
  };
  const Case cases[] = {
      {"Cant execute command already executed",
       [&] {
         control::MoveCardSolitCommand move(manager, DealId(5), -101, DealId(4));
         move.execute();
         move.execute();
       }},
      {"Cant execute command already executed",
       [&] {
         auto move = builder.CreateMoveCardAndTryOpenParentCommand(DealId(5), -101, 0, true, false);
         move->execute();
         move->execute();
       }},
      {"Cant undo command not executed yet",
       [&] { builder.CreateMoveCardAndTryOpenParentCommand(DealId(5), -101, 0, true, false)->unexecute(); }},
      {"Hint can't be unexecuted!", [&] { control::MoveHintCommand(viewer, 1, 2).unexecute(); }},
      {"Shake can't be unexecuted!", [&] { control::ShakeCardCommand(viewer, 1).unexecute(); }},
      {"no commands found", [&] { CommandExecutor().Unexecute(); }},
      {"no next command", [&] { control::CommandListExecutor().ExecuteNext(); }},
  };
  for (const Case& c : cases) {
    try {
      c.misuse();
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST_F(Commands, ACommandThatFailsIsNotRecorded) {
  viewer.failMoves = true;
  // The table raises in the middle of the command. The executor records a command only after it
  // has run, so there is nothing to undo afterwards.
  EXPECT_THROW(executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(DealId(5), -101, 0, true, false), true),
               std::runtime_error);
  EXPECT_FALSE(executor.HasCommands());
  EXPECT_EQ(manager.score, 0) << "the pair stopped before the payment";
}

TEST_F(Commands, ExecutingWithoutUndoKeepsNothing) {
  executor.Execute(builder.CreateMoveCardAndTryOpenParentCommand(DealId(5), -101, 0, true, false), true);
  // The false runs the command without keeping it. Had the shake or the hint been kept, the undo
  // below would raise, since neither can be undone.
  executor.Execute(std::make_unique<control::ShakeCardCommand>(viewer, DealId(9)), false);
  executor.Execute(std::make_unique<control::MoveHintCommand>(viewer, DealId(9), -102), false);
  ASSERT_EQ(executor.executedCommands.size(), 1u);
  executor.Unexecute();
  EXPECT_EQ(manager.score, 0) << "the recorded move was undone, not the shake or the hint";
}

}  // namespace
}  // namespace rules_test
