/*
 * Runs commands and stacks the undoable ones, so that undo takes them from the back.
 */
#include "control/commands/CommandExecutor.h"

#include <stdexcept>

#include "control/commands/CommandsPair.h"
#include "platform/Log.h"

namespace control {

void CommandExecutor::Execute(CommandPtr command, bool canUndo) {
  command->execute();
  if (canUndo) executedCommands.push_back(std::move(command));
}

void CommandExecutor::JoinLast() {
  if (executedCommands.size() < 2) return;
  CommandPtr second = std::move(executedCommands.back());
  executedCommands.pop_back();
  auto joined = std::make_unique<CommandsPair>(std::move(executedCommands.back()), std::move(second));
  // Both halves have already run outside the pair; without this mark its unexecute would raise.
  joined->executed = true;
  executedCommands.back() = std::move(joined);
}

void CommandExecutor::Unexecute() {
  if (executedCommands.empty()) throw std::logic_error("no commands found");
  platform::Log::Debug("Commands", "executedCommands " + executedCommands.back()->Name());
  // Dropped only after the undo returns, so a command that raises here stays in the history.
  executedCommands.back()->unexecute();
  executedCommands.pop_back();
}

}  // namespace control
