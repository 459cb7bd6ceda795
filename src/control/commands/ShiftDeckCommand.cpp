/*
 * Shifts the table's stock; undo is the same call with the direction reversed.
 */
#include "control/commands/ShiftDeckCommand.h"

namespace control {

void ShiftDeckCommand::Do() { viewer.ShiftDeck(forward); }

void ShiftDeckCommand::Undo() { viewer.ShiftDeck(!forward); }

}  // namespace control
