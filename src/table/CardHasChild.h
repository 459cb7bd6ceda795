#pragma once

#include "platform/scene/Component.h"

namespace table {

class CardItem;

// Scene marker: under a node that carries it, a card with other cards on it neither taps nor
// drops as a run. No code places it.
class CardHasChild : public platform::Component {};

// The card has cards on it and stands under a CardHasChild marker (false for nullptr).
bool RunIsMarked(const CardItem* card);

}  // namespace table
