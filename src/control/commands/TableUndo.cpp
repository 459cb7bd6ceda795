/*
 * Does the lock and move-list part of undoing a table move; a card without a view is skipped.
 */
#include "control/commands/TableUndo.h"

namespace control {

void TableUndo::UnlockCard(int id) {
  if (SolitaireEngine::ICardView* card = table_.FindCardItem(id)) card->SetHide(false);
}

void TableUndo::RemoveDataCard() {
  if (removeDataCard_) removeDataCard_();
}

}  // namespace control
