#pragma once

#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/ReversibleCommand.h"

namespace control {

// Marks that a card has been paid its first column arrival.
class SetCommunityCardCommand : public ReversibleCommand {
 public:
  SetCommunityCardCommand(IManagerBaseCommands& manager, int id) : manager(manager), id(id) {}
  std::string Name() const override { return "SetCommunityCardCommand"; }

  IManagerBaseCommands& manager;
  int id;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
