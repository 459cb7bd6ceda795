/*
 * Sets the card's foundation mark; undo clears it, so the builder can pay that arrival again.
 */
#include "control/commands/SetThronCradCommand.h"

namespace control {

void SetThronCradCommand::Do() { manager.SetThronCardMove(id, true); }

void SetThronCradCommand::Undo() { manager.SetThronCardMove(id, false); }

}  // namespace control
