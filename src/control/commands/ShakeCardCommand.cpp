/*
 * Asks the viewer to shake a card; the engine store is not involved, and undo raises.
 */
#include "control/commands/ShakeCardCommand.h"

#include <stdexcept>

namespace control {

void ShakeCardCommand::execute() { viewer.ShakeCard(id); }

void ShakeCardCommand::unexecute() { throw std::logic_error("Shake can't be unexecuted!"); }

}  // namespace control
