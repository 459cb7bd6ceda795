#pragma once

#include <vector>

namespace table {

class CardItem;

// Which cards of a pile can be picked up. A locked card (Hide) is drawn grey only when `shade`,
// the player's option to mark the movable cards, is on: the option changes the look, never the
// lock.

// Locks the card (dim) or unlocks it, and draws it accordingly.
void VisibleCard(CardItem& card, bool dim, bool shade);
// From the card down its pile: past the cards in sequence, the first one that breaks the
// sequence and every card under it lock (open) or unlock; a pile in sequence stays as it is.
void BlockCard(CardItem& card, bool open, bool shade);
// Unlocks the card and the cards in sequence under it; from the first break down, they lock.
void UnBlockCard(CardItem& card, bool shade);
// One column at rest: its top run in sequence, no longer than the capacity, stays pickable; the
// cards under it lock and remember their slot.
void HighLightColumn(CardItem& slot, int capacity, bool shade);
// Remembers the slot the card stands on (up to 15 cards down); a card on a foundation or in a
// free cell sits square on its parent.
void CheckParent(CardItem& card);
// Slot first, then its cards from the bottom up.
std::vector<CardItem*> PileElements(CardItem* slot);

}  // namespace table
