/*
 * Builds the callbacks through which the orientation handler reads the player's option and the
 * device, and drives the world. They hold the world by reference, so it has to outlive whoever
 * keeps them.
 */
#include "game/OrientationHooks.h"

#include "platform/world/World.h"
#include "storage/GameSettings.h"

namespace game {

services::orientation::DeviceOrientationHandler::Hooks OrientationHooks(
    platform::World& world, std::function<platform::DeviceOrientation()> device) {
  services::orientation::DeviceOrientationHandler::Hooks hooks;
  // Read anew at each call, so a changed setting counts without building the hooks again.
  hooks.option = [] {
    return static_cast<platform::OrientationOption>(storage::GameSettings::instance().orientationType);
  };
  hooks.deviceOrientation = std::move(device);
  // An empty function falls back to the screen's shape: 1280 by 720 gives LandscapeLeft, while a
  // square screen counts as Portrait because the comparison is strict.
  if (!hooks.deviceOrientation) {
    hooks.deviceOrientation = [&world] {
      return world.ScreenWidth() > world.ScreenHeight() ? platform::DeviceOrientation::LandscapeLeft
                                                        : platform::DeviceOrientation::Portrait;
    };
  }
  hooks.requestScreen = [&world](platform::DeviceOrientation asked) {
    world.SetOrientation(platform::Device::IsVertical(asked) ? platform::Orientation::Portrait
                                                             : platform::Orientation::Landscape);
  };
  hooks.stopAllTweens = [&world] { world.Tweens().CompleteAll(); };
  return hooks;
}

}  // namespace game
