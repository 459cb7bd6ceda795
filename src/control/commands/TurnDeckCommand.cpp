/*
 * Turns the table's stock over; undo is the same call with the direction reversed.
 */
#include "control/commands/TurnDeckCommand.h"

namespace control {

void TurnDeckCommand::Do() { viewer.TurnDeck(forward); }

void TurnDeckCommand::Undo() { viewer.TurnDeck(!forward); }

}  // namespace control
