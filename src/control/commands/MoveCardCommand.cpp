/*
 * Moves a card through the viewer; undo animates whatever the flag says.
 */
#include "control/commands/MoveCardCommand.h"

namespace control {

void MoveCardCommand::Do() {
  viewer.MoveCard(id, dest_id, animation, false);
  // Flips after each run, so a move first made without animation is animated when run again.
  if (triggerAnimation) animation = !animation;
}

void MoveCardCommand::Undo() {
  viewer.MoveCard(id, parent_id, true, false);
  if (undo == nullptr) return;
  undo->UnlockCard(id);
  undo->RemoveDataCard();
}

}  // namespace control
