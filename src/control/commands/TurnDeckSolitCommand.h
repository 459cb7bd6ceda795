/*
 * The store half of turning the stock over, run by the builder's pair before the table half and
 * undone after it.
 */
#pragma once

#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/ReversibleCommand.h"

namespace control {

// Turns the engine's stock over.
class TurnDeckSolitCommand : public ReversibleCommand {
 public:
  explicit TurnDeckSolitCommand(IManagerBaseCommands& manager) : manager(manager) {}
  std::string Name() const override { return "TurnDeckSolitCommand"; }

  // Held by reference, so it must outlive the command.
  IManagerBaseCommands& manager;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
