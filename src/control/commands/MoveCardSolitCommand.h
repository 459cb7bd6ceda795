#pragma once

#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/ReversibleCommand.h"

namespace control {

// Moves a card in the engine store; undo puts it back on what it lay on there.
class MoveCardSolitCommand : public ReversibleCommand {
 public:
  MoveCardSolitCommand(IManagerBaseCommands& manager, int id, int dest_id, int parent_id)
      : manager(manager), id(id), dest_id(dest_id), parent_id(parent_id) {}
  std::string Name() const override { return "MoveCardSolitCommand"; }

  IManagerBaseCommands& manager;
  int id;
  int dest_id;
  int parent_id;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
