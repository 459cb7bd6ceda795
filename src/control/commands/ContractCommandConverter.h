#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "control/commands/CommandBuilder.h"
#include "control/commands/ICommand.h"
#include "engine/ContractCommand.h"

namespace control {

// Turns a list of engine steps into commands for the list runner. Moves are built when they run,
// each from the position the steps before it left.
class ContractCommandConverter {
 public:
  // What a card lies on at the table at the moment of asking: a move's table undo goes back there.
  using ViewParentLookup = std::function<int(int id)>;

  // builder must outlive the commands made; the converter itself need not.
  ContractCommandConverter(CommandBuilder& builder, ViewParentLookup viewParentOf)
      : builder(builder), viewParentOf(std::move(viewParentOf)) {}

  // Every kind of step: plain moves (a solution turns its cards itself and earns nothing), card
  // turns, stock shifts and the deck turn. Empty steps make no command.
  std::vector<CommandPtr> ConvertContractCommandToICommand(const std::vector<SolitaireEngine::ContractCommand>& steps);
  // Only the moves, each as a player's move with its reveal and payment, as automatic completion
  // plays them; the other steps are dropped.
  std::vector<CommandPtr> ConvertAutoCompleteContractCommandToICommand(
      const std::vector<SolitaireEngine::ContractCommand>& steps);

 private:
  CommandPtr PlainMove(int id, int destination);
  CommandPtr PlayerMove(int id, int destination);

  CommandBuilder& builder;
  ViewParentLookup viewParentOf;
};

}  // namespace control
