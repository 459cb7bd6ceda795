#pragma once

#include "platform/scene/Geometry.h"

namespace table {

class CardItem;

// Where a card placed on the target stands, relative to it: nothing on a slot, else the target's
// offset for its face (any face-down y of -18 or less stands cards at the full spacing).
platform::Vec2 ChildOffset(const CardItem& target);

// The face-up deck's fan: the top three cards stand apart, the others square; only the top card
// takes touches. Cards in motion keep their course and get their place when they land.
void FanOpenedDeck(CardItem& openedSlot);

}  // namespace table
