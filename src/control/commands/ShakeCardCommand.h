#pragma once

#include "control/commands/ICommand.h"
#include "table/IViewBaseCommands.h"

namespace control {

// Shakes a card that has nowhere to go. Nothing to undo.
class ShakeCardCommand : public ICommand {
 public:
  ShakeCardCommand(table::IViewBaseCommands& viewer, int id) : viewer(viewer), id(id) {}
  void execute() override;
  void unexecute() override;
  std::string Name() const override { return "ShakeCardCommand"; }

  table::IViewBaseCommands& viewer;
  int id;
};

}  // namespace control
