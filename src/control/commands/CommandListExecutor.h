#pragma once

#include <vector>

#include "control/commands/ICommand.h"

namespace control {

// A list of commands played one at a time, front to back.
class CommandListExecutor {
 public:
  void Add(CommandPtr command) { listCommands.push_back(std::move(command)); }
  bool HasNext() const { return iterator < static_cast<int>(listCommands.size()); }
  // Raises "no next command" past the end.
  void ExecuteNext();
  void Reset();

  int iterator = 0;
  std::vector<CommandPtr> listCommands;
};

}  // namespace control
