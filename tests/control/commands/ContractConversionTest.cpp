/*
 * Checks how the converter turns engine steps into commands. One conversion turns every step that
 * does something into a plain command, while the one for completion keeps only the moves and makes
 * them full moves with reveal and payment. Converting runs nothing; a move looks up its parents in
 * the engine and through the given function when it executes. The recorders log what the commands
 * then do.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "CommandRecorders.h"
#include "control/commands/CommandBuilder.h"
#include "control/commands/ContractCommandConverter.h"
#include "engine/FreeCellDeals.h"

namespace rules_test {
namespace {

using control::CommandPtr;
using SolitaireEngine::ContractCommand;
using SolitaireEngine::State;
using testing::ElementsAre;

// Engine steps turned into commands on the store of deal 1 (no table), every seam logged. The
// table parents are whatever the test says they are at the moment of asking.
class ContractConversion : public testing::Test {
 protected:
  int DealId(int k) const { return deal[static_cast<std::size_t>(k)].id; }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
  // Runs the commands without an executor, so they stay with the test and can be undone one by
  // one.
  static void ExecuteAll(const std::vector<CommandPtr>& commands) {
    for (const auto& command : commands) command->execute();
  }

  std::vector<SolitaireEngine::Card> deal = SolitaireEngine::FreeCellDeals::GetDeal(1);
  SolitaireEngine::Solitaire engine{deal, std::nullopt};
  CallLog log;
  ManagerRecorder manager{log, engine};
  ViewerRecorder viewer{log};
  UndoRecorder undo{log};
  control::CommandBuilder builder{engine, manager, viewer, &undo};
  std::map<int, int> tableParent;
  // The function looks in the map at each call, so a test can change a parent between conversion
  // and execution. A card with no entry gets parent 0.
  control::ContractCommandConverter converter{builder, [this](int id) { return tableParent[id]; }};
};

TEST_F(ContractConversion, EveryStepKindBecomesItsCommandAndEmptyStepsNone) {
  // Deal card 5 tops the store's third column, above the face-down 4.
  tableParent[DealId(5)] = 77;
  const auto commands = converter.ConvertContractCommandToICommand({
      ContractCommand(State::Move, DealId(5), -101),
      ContractCommand(State::Nothing),
      ContractCommand(State::TurnCard, DealId(4)),
      ContractCommand(State::ShiftDeckOnece),
      ContractCommand(State::ShiftDeckThird),
      ContractCommand(State::ReverseDeck),
  });
  // Six steps give five commands, because the Nothing step is dropped.
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_TRUE(log.empty()) << "nothing runs while converting";

  ExecuteAll(commands);
  // A plain move: no reveal of the card below and no payment.
  const std::vector<std::string> shift{"ShiftDeck()", Call("view.ShiftDeck", {1})};
  std::vector<std::string> expected{Call("Move", {DealId(5), -101}), Call("view.MoveCard", {DealId(5), -101, 1, 0}),
                                    Call("TurnCard", {DealId(4)}), Call("view.TurnCard", {DealId(4)})};
  // One shift from the first step and three from the second give four pairs of store and table
  // calls.
  for (int n = 0; n < 4; ++n) expected.insert(expected.end(), shift.begin(), shift.end());
  expected.push_back(Call("ReverseDeck", {0}));
  expected.push_back(Call("view.TurnDeck", {1}));
  EXPECT_EQ(TakeLog(), expected);
  EXPECT_EQ(manager.score, 0);

  // Undone on its own, although later commands ran after it. The card goes back to 77 on the table
  // and onto deal card 4 in the store, the two parents it had when the move ran.
  commands[0]->unexecute();
  EXPECT_THAT(TakeLog(), ElementsAre(Call("view.MoveCard", {DealId(5), 77, 1, 0}), Call("undo.UnlockCard", {DealId(5)}),
                                     "undo.RemoveDataCard()", Call("Move", {DealId(5), DealId(4)})));
}

// Two moves of one card: the second goes back to where the first put it, in the store and on
// the table, not to where the card lay when the list was made.
TEST_F(ContractConversion, AMoveReadsThePositionWhenItRuns) {
  const int card = DealId(5);
  tableParent[card] = 77;
  const auto commands = converter.ConvertContractCommandToICommand({
      ContractCommand(State::Move, card, -101),
      ContractCommand(State::Move, card, -105),
  });
  ASSERT_EQ(commands.size(), 2u);
  commands[0]->execute();
  // The recorders don't keep the table's layout, so the test enters by hand where the first move
  // put the card. The engine has already moved it in the store.
  tableParent[card] = -101;
  commands[1]->execute();
  // Drops the calls of both moves, so that the check below sees the undo alone.
  TakeLog();

  commands[1]->unexecute();
  // Had the parents been read during conversion, the card would go back to 77 and to deal card 4
  // instead of -101.
  EXPECT_THAT(TakeLog(), ElementsAre(Call("view.MoveCard", {card, -101, 1, 0}), Call("undo.UnlockCard", {card}),
                                     "undo.RemoveDataCard()", Call("Move", {card, -101})));
}

// The turn step isn't needed, since a full move turns the card it uncovers: deal card 4 is turned
// in the store and 77 on the table. The arrival pays 10 and marks the card, just as when the
// player moves it.
TEST_F(ContractConversion, CompletionKeepsOnlyMovesAndPlaysThemAsThePlayersMoves) {
  tableParent[DealId(5)] = 77;
  const auto commands = converter.ConvertAutoCompleteContractCommandToICommand({
      ContractCommand(State::TurnCard, DealId(9)),
      ContractCommand(State::Move, DealId(5), -101),
      ContractCommand(State::ShiftDeckTwice),
      ContractCommand(State::ReverseDeck),
      ContractCommand(State::Nothing),
  });
  ASSERT_EQ(commands.size(), 1u);
  ExecuteAll(commands);
  EXPECT_THAT(TakeLog(), ElementsAre(Call("Move", {DealId(5), -101}), Call("TurnCard", {DealId(4)}),
                                     Call("view.MoveCard", {DealId(5), -101, 1, 0}), Call("view.TurnCard", {77}),
                                     Call("Score", {10}), Call("SetThronCardMove", {DealId(5), 1})));
}

TEST_F(ContractConversion, EmptyListsGiveNoCommands) {
  EXPECT_TRUE(converter.ConvertContractCommandToICommand({}).empty());
  EXPECT_TRUE(converter.ConvertAutoCompleteContractCommandToICommand({}).empty());
  // A step made without arguments counts as empty, like Nothing.
  EXPECT_TRUE(converter.ConvertContractCommandToICommand({ContractCommand()}).empty());
}

// Both conversions must give moves that refuse to be undone before they ran and refuse to run
// twice. The undo is tried first, while the move is still fresh.
TEST_F(ContractConversion, AMoveUndoneBeforeItRanRaises) {
  const std::vector<ContractCommand> steps{ContractCommand(State::Move, DealId(5), -101)};
  for (const bool completion : {false, true}) {
    SCOPED_TRACE(completion ? "completion" : "solution");
    const auto commands = completion ? converter.ConvertAutoCompleteContractCommandToICommand(steps)
                                     : converter.ConvertContractCommandToICommand(steps);
    ASSERT_EQ(commands.size(), 1u);
    try {
      commands[0]->unexecute();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), "Cant undo command not executed yet");
    }
    commands[0]->execute();
    EXPECT_THROW(commands[0]->execute(), std::exception) << "a move runs once";
    TakeLog();
    // Puts the cards back as dealt, so that the second pass also starts with deal card 5 on its
    // column.
    engine.Restart();
  }
}

}  // namespace
}  // namespace rules_test
