#include "control/commands/CommandExecutor.h"

#include <stdexcept>

#include "platform/Log.h"

namespace control {

void CommandExecutor::Execute(CommandPtr command, bool canUndo) {
  command->execute();
  if (canUndo) executedCommands.push_back(std::move(command));
}

void CommandExecutor::Unexecute() {
  if (executedCommands.empty()) throw std::logic_error("no commands found");
  platform::Log::Debug("Commands", "executedCommands " + executedCommands.back()->Name());
  executedCommands.back()->unexecute();
  executedCommands.pop_back();
}

}  // namespace control
