/*
 * Sets the card's column mark; undo clears it, so the builder can pay that arrival again.
 */
#include "control/commands/SetCommunityCardCommand.h"

namespace control {

void SetCommunityCardCommand::Do() { manager.SetCommunityCardMove(id, true); }

void SetCommunityCardCommand::Undo() { manager.SetCommunityCardMove(id, false); }

}  // namespace control
