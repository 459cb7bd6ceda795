#pragma once

#include "platform/scene/Component.h"

namespace control {

// Scene marker: a card carrying other cards under a node with this marker can't be dropped as a
// run; it goes back to its place. No code places it.
class CardHasChild : public platform::Component {};

}  // namespace control
