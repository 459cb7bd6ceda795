/*
 * The table half of turning the stock over, which the builder pairs with TurnDeckSolitCommand so
 * that one undo reverts both.
 */
#pragma once

#include "control/commands/ReversibleCommand.h"
#include "table/IViewBaseCommands.h"

namespace control {

// Turns the table's stock over.
class TurnDeckCommand : public ReversibleCommand {
 public:
  TurnDeckCommand(table::IViewBaseCommands& viewer, bool forward) : viewer(viewer), forward(forward) {}
  std::string Name() const override { return "TurnDeckCommand"; }

  table::IViewBaseCommands& viewer;
  // Direction of the run, true from the builder; undo passes the opposite.
  bool forward;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
