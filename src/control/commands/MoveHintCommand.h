#pragma once

#include "control/commands/ICommand.h"
#include "table/IViewBaseCommands.h"

namespace control {

// Shows a suggested move: the card travels to the target and back. Nothing to undo.
class MoveHintCommand : public ICommand {
 public:
  MoveHintCommand(table::IViewBaseCommands& viewer, int id, int dest_id) : viewer(viewer), id(id), dest_id(dest_id) {}
  void execute() override;
  void unexecute() override;
  std::string Name() const override { return "MoveHintCommand"; }

  table::IViewBaseCommands& viewer;
  int id;
  int dest_id;
};

}  // namespace control
