/*
 * The table half of a stock shift, which the builder pairs with ShiftDeckSolitCommand so that both
 * sides stay in step.
 */
#pragma once

#include "control/commands/ReversibleCommand.h"
#include "table/IViewBaseCommands.h"

namespace control {

// Shifts the table's stock by one card.
class ShiftDeckCommand : public ReversibleCommand {
 public:
  ShiftDeckCommand(table::IViewBaseCommands& viewer, bool forward) : viewer(viewer), forward(forward) {}
  std::string Name() const override { return "ShiftDeckCommand"; }

  table::IViewBaseCommands& viewer;
  // Direction of the run, true from the builder; undo passes the opposite.
  bool forward;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
