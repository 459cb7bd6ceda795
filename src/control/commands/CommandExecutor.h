#pragma once

#include <vector>

#include "control/commands/ICommand.h"

namespace control {

// Runs commands and keeps the undo history of the deal, most recent last.
class CommandExecutor {
 public:
  // Recorded only after it has run: a command that raises is not kept.
  void Execute(CommandPtr command, bool canUndo);
  // Undoes the most recent command; raises "no commands found" when there is none.
  void Unexecute();
  bool HasCommands() const { return !executedCommands.empty(); }
  // Makes the two most recent commands (both run) one step of the history, undone together.
  void JoinLast();
  // Forgets the history without undoing anything.
  void Reset() { executedCommands.clear(); }

  std::vector<CommandPtr> executedCommands;
};

}  // namespace control
