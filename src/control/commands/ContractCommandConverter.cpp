/*
 * Translates engine steps, in their order, into commands for the list runner. Moves are wrapped in
 * DeferredCommand because their parents, reveal and payment depend on the steps played before
 * them. Turns and shifts take nothing from the position while being built, so they are made at
 * once.
 */
#include "control/commands/ContractCommandConverter.h"

#include "control/commands/DeferredCommand.h"

namespace control {

using SolitaireEngine::ContractCommand;
using SolitaireEngine::State;

std::vector<CommandPtr> ContractCommandConverter::ConvertContractCommandToICommand(
    const std::vector<ContractCommand>& steps) {
  std::vector<CommandPtr> commands;
  for (const ContractCommand& step : steps) {
    switch (step.action) {
      case State::Move:
        commands.push_back(PlainMove(step.idFrom, step.idTo));
        break;
      case State::TurnCard:
        commands.push_back(builder.CreateUnitarTurnCardCommand(step.idFrom));
        break;
      case State::ShiftDeckOnece:
        // One engine step becomes one command even for two or three shifts, so the runner plays
        // them all in a single call.
        commands.push_back(builder.CreateShiftDeckCommand(1));
        break;
      case State::ShiftDeckTwice:
        commands.push_back(builder.CreateShiftDeckCommand(2));
        break;
      case State::ShiftDeckThird:
        commands.push_back(builder.CreateShiftDeckCommand(3));
        break;
      case State::ReverseDeck:
        commands.push_back(builder.CreateTurnDeckCommand());
        break;
      case State::Nothing:
        break;
    }
  }
  return commands;
}

std::vector<CommandPtr> ContractCommandConverter::ConvertAutoCompleteContractCommandToICommand(
    const std::vector<ContractCommand>& steps) {
  std::vector<CommandPtr> commands;
  for (const ContractCommand& step : steps) {
    if (step.action == State::Move) commands.push_back(PlayerMove(step.idFrom, step.idTo));
  }
  return commands;
}

// The commands keep the builder and a copy of the lookup, not the converter.
CommandPtr ContractCommandConverter::PlainMove(int id, int destination) {
  // Both parents are looked up at the first run. If card 5 goes onto 9 and then onto 12, the
  // second move must undo back onto 9, which holds only once the first has been played.
  return std::make_unique<DeferredCommand>([&make = builder, parentOf = viewParentOf, id, destination] {
    return make.CreateUnitarMoveCommand(id, destination, parentOf(id), true);
  });
}

CommandPtr ContractCommandConverter::PlayerMove(int id, int destination) {
  // Built late for the reveal and payment too: an earlier step may have uncovered a card or
  // already earned this card's points.
  return std::make_unique<DeferredCommand>([&make = builder, parentOf = viewParentOf, id, destination] {
    return make.CreateMoveCardAndTryOpenParentCommand(id, destination, parentOf(id), true, false);
  });
}

}  // namespace control
