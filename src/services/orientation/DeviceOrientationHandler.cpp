/*
 * Decides which orientation the game is laid out for and tells everyone who depends on it. Setup
 * stores the hooks and applies a first orientation; Update later watches for changes on a tablet.
 * Both end in ApplyOrientation, which settles the orientation, asks the screen for it, runs the
 * listeners and sets the column spacing. The handler made last is kept in a global that instance
 * and current share.
 */
#include "services/orientation/DeviceOrientationHandler.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace services::orientation {

namespace {

DeviceOrientationHandler* gCurrent = nullptr;
bool gDestroyed = false;

}  // namespace

DeviceOrientationHandler& DeviceOrientationHandler::instance(platform::World& world) {
  // Only the latest handler is remembered: a request for another world makes a new one, which
  // current() then returns.
  if (gCurrent && gCurrent->GetWorld() == &world) return *gCurrent;
  platform::Node* node = world.Root().CreateChild("DeviceOrientationHandler");
  gCurrent = node->AddComponent<DeviceOrientationHandler>();
  gDestroyed = false;
  return *gCurrent;
}

DeviceOrientationHandler* DeviceOrientationHandler::current() { return gCurrent; }

bool DeviceOrientationHandler::destroyed() { return gDestroyed; }

void DeviceOrientationHandler::OnDestroy() {
  // An older handler may go after a newer one was made, and must not clear the newer one's
  // pointer.
  if (gCurrent == this) gCurrent = nullptr;
  gDestroyed = true;
}

void DeviceOrientationHandler::Setup(bool tablet, Hooks hooks) {
  gDestroyed = false;
  isIpad = tablet;
  // The hooks must be in place before the first application, which reads the option and drives the
  // screen through them.
  hooks_ = std::move(hooks);
  FirstTimeSetUp();
  prevOrientation = currentOrientation;
}

bool DeviceOrientationHandler::IsAllowed(Orientation d) {
  return d == Orientation::Portrait || d == Orientation::PortraitUpsideDown || d == Orientation::LandscapeLeft ||
         d == Orientation::LandscapeRight;
}

DeviceOrientationHandler::Orientation DeviceOrientationHandler::deviceOrientation() const {
  const platform::OrientationOption option = hooks_.option ? hooks_.option() : platform::OrientationOption::Auto;
  // The same value ApplyOrientation stores for this option, so Update finds no difference and
  // doesn't apply it again and again.
  if (option == platform::OrientationOption::Portrait) return Orientation::PortraitUpsideDown;
  if (option == platform::OrientationOption::LandSpace) return Orientation::LandscapeLeft;
  return hooks_.deviceOrientation ? hooks_.deviceOrientation() : Orientation::Portrait;
}

void DeviceOrientationHandler::FirstTimeSetUp() {
  Orientation d = deviceOrientation();
  // At start an orientation that isn't allowed falls back to Portrait; Update ignores it instead
  // and keeps the current layout.
  if (!IsAllowed(d)) d = Orientation::Portrait;
  ApplyOrientation(d);
}

void DeviceOrientationHandler::Update() {
  // Only ApplyOrientation clears the timer, so this is a pause of one second after each
  // application; once it has run out, the check below runs on each update.
  if (localTimer < DELAY_IN_SECONDS) {
    localTimer += static_cast<float>(GetTime().deltaTime);
    return;
  }
  if (!isIpad) return;
  const Orientation d = deviceOrientation();
  if (!IsAllowed(d) || d == currentOrientation) return;
  const bool preloading = hooks_.activeScene && hooks_.activeScene() == kPreloadScene;
  // Runs before the new layout is applied, so tweens set up for the old one are stopped first.
  if (!preloading && hooks_.stopAllTweens) hooks_.stopAllTweens();
  ApplyOrientation(d);
}

void DeviceOrientationHandler::ApplyOrientation(Orientation d) {
  localTimer = 0.0f;
  const platform::OrientationOption option = hooks_.option ? hooks_.option() : platform::OrientationOption::Auto;
  // What the screen is asked for and what is recorded can differ: the Portrait option asks for
  // Portrait but records PortraitUpsideDown.
  Orientation asked = d;
  switch (option) {
    case platform::OrientationOption::Auto:
      currentOrientation = d;
      break;
    case platform::OrientationOption::Portrait:
      asked = Orientation::Portrait;
      currentOrientation = Orientation::PortraitUpsideDown;
      break;
    case platform::OrientationOption::LandSpace:
      asked = Orientation::LandscapeLeft;
      currentOrientation = Orientation::LandscapeLeft;
      break;
  }
  if (hooks_.requestScreen) hooks_.requestScreen(asked);
  prevOrientation = currentOrientation;
  // These two groups run before isVertical is updated, so a listener reading it here still sees
  // the former value; the vertical listeners below see the new one.
  for (auto& listener : OnDeviceOrientationChanged) listener(currentOrientation);
  for (auto& listener : OnScreenOrientationChanged) listener(currentOrientation);
  isVertical = platform::Device::IsVertical(currentOrientation);
  if (isVertical) {
    if (hooks_.resetDistance) hooks_.resetDistance();
  } else if (hooks_.setDistanceBetweenCard) {
    // Landscape passes 3 to the spacing hook; portrait calls the reset hook instead.
    hooks_.setDistanceBetweenCard(kCompressionWait);
  }
  NotifyVertical();
}

void DeviceOrientationHandler::NotifyVertical() {
  // This list and the last one are walked in place, so their listeners must not add or remove
  // entries during the call.
  for (auto& listener : OnVerticalOrientationChanged) listener(isVertical);
  // A listener may leave while it is told; tell a copy.
  const auto listeners = verticalListeners_;
  // A listener removed during this round is still in the copy and is called once more.
  for (const auto& [handle, listener] : listeners) listener(isVertical);
  for (auto& listener : OnVerticalOrientationWin) listener(isVertical);
}

int DeviceOrientationHandler::SubscribeVertical(std::function<void(bool)> listener) {
  verticalListeners_.emplace_back(nextHandle_, std::move(listener));
  // Handles count up from 1 and aren't reused, so a stale one can't remove a later listener, and
  // an unknown one removes nothing.
  return nextHandle_++;
}

void DeviceOrientationHandler::UnsubscribeVertical(int handle) {
  std::erase_if(verticalListeners_, [handle](const auto& entry) { return entry.first == handle; });
}

}  // namespace services::orientation
