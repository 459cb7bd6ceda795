/*
 * Searches from a card's own node up through its ancestors for the marker, once the card is known
 * to carry others.
 */
#include "table/CardHasChild.h"

#include "platform/scene/Node.h"
#include "table/CardItem.h"

namespace table {

bool RunIsMarked(const CardItem* card) {
  if (card == nullptr || !card->hasChildCard()) return false;
  for (const platform::Node* node = &card->GetNode(); node != nullptr; node = node->Parent()) {
    if (node->GetComponent<CardHasChild>()) return true;
  }
  return false;
}

}  // namespace table
