/*
 * Walks the childCard links up a pile to count it or find its top; the links must end in nullptr.
 */
#include "engine/ICardView.h"

namespace SolitaireEngine {

int ICardView::CountChildCard() const {
  // Starts at 1 for this view, a slot included.
  int count = 1;
  for (const ICardView* card = childCard(); card != nullptr; card = card->childCard()) ++count;
  return count;
}

const ICardView* ICardView::getChildestCard() const {
  const ICardView* top = this;
  while (top->childCard() != nullptr) top = top->childCard();
  return top;
}

ICardView* ICardView::getChildestCard() {
  ICardView* top = this;
  while (top->childCard() != nullptr) top = top->childCard();
  return top;
}

}  // namespace SolitaireEngine
