/*
 * The store half of a stock shift, run by the builder's pair before the table half and undone
 * after it.
 */
#pragma once

#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/ReversibleCommand.h"

namespace control {

// Shifts the engine's stock by one card.
class ShiftDeckSolitCommand : public ReversibleCommand {
 public:
  explicit ShiftDeckSolitCommand(IManagerBaseCommands& manager) : manager(manager) {}
  std::string Name() const override { return "ShiftDeckSolitCommand"; }

  // Held by reference, so it must outlive the command, time in the undo history included.
  IManagerBaseCommands& manager;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
