#pragma once

#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/ReversibleCommand.h"

namespace control {

// Marks that a card has been paid its first foundation arrival.
class SetThronCradCommand : public ReversibleCommand {
 public:
  SetThronCradCommand(IManagerBaseCommands& manager, int id) : manager(manager), id(id) {}
  std::string Name() const override { return "SetThronCradCommand"; }

  IManagerBaseCommands& manager;
  int id;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
