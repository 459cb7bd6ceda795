#pragma once

#include "control/commands/ReversibleCommand.h"
#include "table/IViewBaseCommands.h"

namespace control {

// Turns a card on the table; turning again undoes it.
class TurnCardCommand : public ReversibleCommand {
 public:
  TurnCardCommand(table::IViewBaseCommands& viewer, int id) : viewer(viewer), id(id) {}
  std::string Name() const override { return "TurnCardCommand"; }

  table::IViewBaseCommands& viewer;
  int id;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
