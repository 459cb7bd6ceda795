/*
 * Builds the real command on the first run and forwards run and undo to it.
 */
#include "control/commands/DeferredCommand.h"

#include <stdexcept>

namespace control {

void DeferredCommand::execute() {
  // Kept after an undo, so running again reuses the parents read the first time.
  if (!built) built = build();
  built->execute();
}

void DeferredCommand::unexecute() {
  if (!built) throw std::logic_error("Cant undo command not executed yet");
  built->unexecute();
}

}  // namespace control
