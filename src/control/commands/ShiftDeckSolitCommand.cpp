/*
 * Shifts the engine's stock; undo has a manager call of its own.
 */
#include "control/commands/ShiftDeckSolitCommand.h"

namespace control {

void ShiftDeckSolitCommand::Do() { manager.ShiftDeck(); }

void ShiftDeckSolitCommand::Undo() { manager.UndoShiftDeck(); }

}  // namespace control
