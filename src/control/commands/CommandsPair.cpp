/*
 * Joins two commands into one step; either may itself be a pair, so running and undoing walk a
 * whole tree.
 */
#include "control/commands/CommandsPair.h"

namespace control {

std::string CommandsPair::Name() const {
  return "CommandsPair(" + command1->Name() + (command2 ? ", " + command2->Name() : std::string()) + ")";
}

void CommandsPair::Do() {
  command1->execute();
  if (command2) command2->execute();
}

void CommandsPair::Undo() {
  if (command2) command2->unexecute();
  command1->unexecute();
}

}  // namespace control
