/*
 * Turns the system's auto-rotate switch into screen requests: Awake() claims the single instance,
 * and Start() and each resume run Check() only for the object that holds it.
 */
#include "platform/AndroidScreenOrientationHandler.h"

namespace platform {

std::optional<int> AndroidScreenOrientationHandler::ReadSystemSetting(const std::string& /*name*/) {
  return std::nullopt;
}

void AndroidScreenOrientationHandler::Awake() {
  if (instance_ != nullptr && instance_ != this) {
    // The first one answers; this one stays out of the way.
    SetEnabled(false);
    return;
  }
  instance_ = this;
}

void AndroidScreenOrientationHandler::Start() {
  if (instance_ == this) Check();
}

void AndroidScreenOrientationHandler::OnDestroy() {
  // A disabled second object must not clear the first one's claim when it goes.
  if (instance_ == this) instance_ = nullptr;
}

void AndroidScreenOrientationHandler::OnApplicationPause(bool paused) {
  if (!paused && instance_ == this) Check();
}

void AndroidScreenOrientationHandler::Check() {
  const std::optional<int> value = readSetting ? readSetting(kAutoRotateSetting) : std::nullopt;
  // Only exactly 1 counts as on; an unreadable setting or an unset reader gives portrait.
  isAutoRotationOn = value.has_value() && *value == 1;
  if (requestScreen) requestScreen(isAutoRotationOn ? ScreenOrientation::AutoRotation : ScreenOrientation::Portrait);
  for (auto& listener : AndroidScreenOrientationChange) listener();
}

}  // namespace platform
