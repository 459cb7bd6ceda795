#pragma once

#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/ReversibleCommand.h"

namespace control {

// Turns a card in the engine store; turning again undoes it.
class TurnCardSolitCommand : public ReversibleCommand {
 public:
  TurnCardSolitCommand(IManagerBaseCommands& manager, int id) : manager(manager), id(id) {}
  std::string Name() const override { return "TurnCardSolitCommand"; }

  IManagerBaseCommands& manager;
  int id;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
