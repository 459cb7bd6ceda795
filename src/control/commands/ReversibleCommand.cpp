/*
 * Guards Do and Undo with one flag, so that they can only alternate, starting with Do.
 */
#include "control/commands/ReversibleCommand.h"

#include <stdexcept>

namespace control {

void ReversibleCommand::execute() {
  if (executed) throw std::logic_error("Cant execute command already executed");
  Do();
  // Set after Do returns, so a command that raises still counts as not run.
  executed = true;
}

void ReversibleCommand::unexecute() {
  if (!executed) throw std::logic_error("Cant undo command not executed yet");
  Undo();
  executed = false;
}

}  // namespace control
