/*
 * Plays queued commands from Update, which hands at most one per call to the executor and waits
 * while paused or while a card moves. When the queue runs dry after playing something, the end
 * action is called.
 */
#include "control/commands/CommandListUpdater.h"

namespace control {

CommandListUpdater* CommandListUpdater::instanse = nullptr;

CommandListUpdater::CommandListUpdater() { instanse = this; }

CommandListUpdater::~CommandListUpdater() {
  // A newer runner may have taken the slot; it must not be cleared then.
  if (instanse == this) instanse = nullptr;
}

void CommandListUpdater::ExecuteList(std::vector<CommandPtr> listToExecute, Action onCommandExecuted,
                                     Action onListExecuted) {
  this->onCommandExecuted = std::move(onCommandExecuted);
  onCommandsListExecuted = std::move(onListExecuted);
  // The queue grows but the actions are replaced, so commands still waiting from an earlier list
  // now report to the new ones.
  for (auto& command : listToExecute) executor.Add(std::move(command));
  pause = false;
}

void CommandListUpdater::Reset() {
  executor.Reset();
  onCommandExecuted = nullptr;
  onCommandsListExecuted = nullptr;
}

void CommandListUpdater::Update() {
  if (pause || (isCardMoving_ && isCardMoving_())) return;
  if (executor.HasNext()) {
    executor.ExecuteNext();
    // A copy: the action may reset the runner, which drops the stored one.
    if (Action action = onCommandExecuted) action();
    is_hints_anim = true;
  } else if (is_hints_anim) {
    // Cleared before the action, so the end is reported once and the action may queue another
    // list.
    is_hints_anim = false;
    if (Action action = onCommandsListExecuted) action();
  }
}

}  // namespace control
