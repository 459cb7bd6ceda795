#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/world/Behaviour.h"

namespace platform {

// The screen orientations the game may ask the platform for.
enum class ScreenOrientation { Portrait = 1, LandscapeLeft = 3, AutoRotation = 5 };

// Follows the system's auto-rotate switch: when it wakes and whenever the application comes back
// to the front it reads the setting, asks the screen for automatic rotation when the switch is on
// and for portrait when it is off, and tells its listeners. One per process; a second one stays
// disabled. A setting that can't be read counts as off. The desktop game doesn't carry it: there
// the window's shape is the device's orientation (DeviceOrientationHandler).
class AndroidScreenOrientationHandler : public Behaviour {
 public:
  static constexpr const char* kAutoRotateSetting = "accelerometer_rotation";

  // The system setting of this name, or nothing when it can't be read. The desktop has no such
  // setting; a phone port answers here.
  static std::optional<int> ReadSystemSetting(const std::string& name);

  static AndroidScreenOrientationHandler* instance() { return instance_; }

  void Awake() override;
  // The first reading, once the hooks are set.
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Reads the switch and asks the screen accordingly.
  void Check();

  bool isAutoRotationOn = false;
  std::function<std::optional<int>(const std::string&)> readSetting = ReadSystemSetting;
  std::function<void(ScreenOrientation)> requestScreen;
  std::vector<std::function<void()>> AndroidScreenOrientationChange;

 private:
  static inline AndroidScreenOrientationHandler* instance_ = nullptr;
};

}  // namespace platform
