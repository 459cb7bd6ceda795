/*
 * Run and undo make the same call, so the viewer's turn has to be a toggle.
 */
#include "control/commands/TurnCardCommand.h"

namespace control {

void TurnCardCommand::Do() { viewer.TurnCard(id); }

void TurnCardCommand::Undo() { viewer.TurnCard(id); }

}  // namespace control
