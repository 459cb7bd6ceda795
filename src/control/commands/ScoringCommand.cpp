/*
 * Sends the points to the manager, and their negative on undo: 10, then -10.
 */
#include "control/commands/ScoringCommand.h"

namespace control {

void ScoringCommand::Do() { manager.Score(score); }

void ScoringCommand::Undo() { manager.Score(-score); }

}  // namespace control
