#pragma once

#include <functional>

#include "services/orientation/DeviceOrientationHandler.h"

namespace platform {
class World;
}

namespace game {

// What the orientation handler reads and drives in a world on the desktop: the player's option,
// the device's own orientation (the world's screen shape unless `device` says otherwise), the
// world's layout orientation as the screen it asks for, and running tweens finished rather than
// dropped, so no card is left half-way between two places.
services::orientation::DeviceOrientationHandler::Hooks OrientationHooks(
    platform::World& world, std::function<platform::DeviceOrientation()> device = {});

}  // namespace game
