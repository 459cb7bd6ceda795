/*
 * Reverses the engine's stock, passing false for the run and true for the undo.
 */
#include "control/commands/TurnDeckSolitCommand.h"

namespace control {

void TurnDeckSolitCommand::Do() { manager.ReverseDeck(false); }

void TurnDeckSolitCommand::Undo() { manager.ReverseDeck(true); }

}  // namespace control
