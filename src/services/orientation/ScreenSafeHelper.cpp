/*
 * Shifts an element from a remembered origin by the part of the screen that the safe area leaves
 * out. A routine started by Start waits, records the origin and places the element; until then
 * Update does nothing. Later frames place it again only with useUpdate, and take a new origin when
 * the orientation flips.
 */
#include "services/orientation/ScreenSafeHelper.h"

#include "platform/scene/Node.h"
#include "platform/world/Routine.h"
#include "platform/world/World.h"
#include "services/orientation/DeviceOrientationHandler.h"

namespace services::orientation {
namespace {

bool Vertical(const platform::World* world) {
  const DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  return handler != nullptr && handler->GetWorld() == world && handler->isVertical;
}

}  // namespace

float ScreenSafeHelper::Divisor() const {
  const float k = ratio - addDistanceAndroid;
  // Zero would divide by zero and a negative value would turn the shift round, so both fall back
  // to 1.
  return k > 0.0f ? k : 1.0f;
}

platform::ScreenRect ScreenSafeHelper::SafeArea() const {
  if (safeArea) return safeArea();
  const platform::World* world = GetWorld();
  return world ? platform::ScreenRect{0, 0, world->ScreenWidth(), world->ScreenHeight()} : platform::ScreenRect{};
}

platform::Vec2 ScreenSafeHelper::GetTallScreenSafe() {
  const platform::ScreenRect area = SafeArea();
  const int screenHeight = GetWorld() ? GetWorld()->ScreenHeight() : area.height;
  // A screen without a cut-out needs no extra distance, now or later.
  if (area.height == screenHeight) valueAndroid = 0.0f;
  // The height difference is zero or negative for an area within the screen: 2300 of 2400 with a
  // divisor of 2 moves the element by -50, before valueAndroid is added.
  return {originPosition.x,
          originPosition.y + static_cast<float>(area.height - screenHeight) / Divisor() + valueAndroid};
}

platform::Vec2 ScreenSafeHelper::GetWideScreenSafe() const {
  const platform::ScreenRect area = SafeArea();
  const int screenWidth = GetWorld() ? GetWorld()->ScreenWidth() : area.width;
  return {originPosition.x + static_cast<float>(screenWidth - area.width) / Divisor() + valueAndroid, originPosition.y};
}

void ScreenSafeHelper::ApplyPosition() {
  const bool vertical = Vertical(GetWorld());
  platform::Vec2 at = originPosition;
  if (tallScreen && vertical) at = GetTallScreenSafe();
  // The two cases exclude each other; when neither applies, the element goes back to its origin.
  if (wideScreen && !vertical) at = GetWideScreenSafe();
  GetNode().SetLocalPosition(at.x, at.y);
}

void ScreenSafeHelper::Start() {
  // The object is passed as a parameter, which the coroutine frame keeps; a capture would die with
  // the temporary lambda at the first wait.
  StartRoutine([](ScreenSafeHelper* self) -> platform::Routine {
    co_await platform::WaitForSeconds(self->waitTime);
    const platform::Vec3 p = self->GetNode().LocalPosition();
    self->originPosition = {p.x, p.y};
    self->lastVertical_ = Vertical(self->GetWorld());
    self->ApplyPosition();
    self->started_ = true;
  }(this));
}

void ScreenSafeHelper::Update() {
  if (!started_ || !useUpdate) return;
  const bool vertical = Vertical(GetWorld());
  if (vertical != lastVertical_) {
    // The other orientation's layout has placed the element anew: that is the new origin.
    const platform::Vec3 p = GetNode().LocalPosition();
    originPosition = {p.x, p.y};
    lastVertical_ = vertical;
  }
  // The shift is worked out from the origin, not the present position, so repeated calls don't add
  // up.
  ApplyPosition();
}

}  // namespace services::orientation
