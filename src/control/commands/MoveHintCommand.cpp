/*
 * Plays a hint on the table alone; the last flag tells it from a real move.
 */
#include "control/commands/MoveHintCommand.h"

#include <stdexcept>

namespace control {

void MoveHintCommand::execute() { viewer.MoveCard(id, dest_id, true, true); }

void MoveHintCommand::unexecute() { throw std::logic_error("Hint can't be unexecuted!"); }

}  // namespace control
