#include "control/commands/CommandListExecutor.h"

#include <stdexcept>

namespace control {

void CommandListExecutor::ExecuteNext() {
  if (!HasNext()) throw std::logic_error("no next command");
  // Moves on first, so a command that raises is not played again next frame.
  ICommand& command = *listCommands[static_cast<std::size_t>(iterator++)];
  command.execute();
}

void CommandListExecutor::Reset() {
  listCommands.clear();
  iterator = 0;
}

}  // namespace control
