#pragma once

#include "control/commands/ICommand.h"

namespace control {

// A command that runs once and is undone at most once; running or undoing it out of turn is a
// programming error and raises.
class ReversibleCommand : public ICommand {
 public:
  void execute() final;
  void unexecute() final;

  bool executed = false;

 protected:
  virtual void Do() = 0;
  virtual void Undo() = 0;
};

}  // namespace control
