#pragma once

#include "platform/scene/Component.h"

namespace table {

// Scene marker: under a node that carries it, a card with other cards on it neither taps nor
// drops as a run. No code places it.
class CardHasChild : public platform::Component {};

}  // namespace table
