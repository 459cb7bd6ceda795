/*
 * Run and undo make the same call, so the manager's turn has to be a toggle.
 */
#include "control/commands/TurnCardSolitCommand.h"

namespace control {

void TurnCardSolitCommand::Do() { manager.TurnCard(id); }

void TurnCardSolitCommand::Undo() { manager.TurnCard(id); }

}  // namespace control
