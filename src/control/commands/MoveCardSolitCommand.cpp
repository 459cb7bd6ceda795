/*
 * Moves a card in the engine store; undo is the same call aimed at the saved parent.
 */
#include "control/commands/MoveCardSolitCommand.h"

namespace control {

void MoveCardSolitCommand::Do() { manager.Move(id, dest_id); }

void MoveCardSolitCommand::Undo() { manager.Move(id, parent_id); }

}  // namespace control
