#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/world/Behaviour.h"

namespace platform {
class World;
}

namespace services::orientation {

// The one owner of the orientation the game lays out for. It applies the wanted orientation at
// start and, on a tablet, checks once a second for a change (on the desktop the device's own
// orientation is the window's shape). Every application asks the screen for it, notifies the
// listeners, and spaces the table's columns: full in portrait, compressed 3 s after a landscape
// application.
class DeviceOrientationHandler : public platform::Behaviour {
 public:
  using Orientation = platform::DeviceOrientation;
  static constexpr float DELAY_IN_SECONDS = 1.0f;
  static constexpr float kCompressionWait = 3.0f;
  // The scene during which a change is applied without stopping the running tweens.
  static constexpr const char* kPreloadScene = "_preload";

  // What the handler reads and drives; every hook may be empty.
  struct Hooks {
    std::function<platform::OrientationOption()> option;   // the player's orientation option
    std::function<Orientation()> deviceOrientation;        // the device's own orientation
    std::function<void(Orientation)> requestScreen;        // the screen is asked for this one
    std::function<std::string()> activeScene;
    std::function<void()> stopAllTweens;
    // The table view's column spacing; empty while there is no table.
    std::function<void()> resetDistance;
    std::function<void(float)> setDistanceBetweenCard;
  };

  template <typename T>
  using Event = std::vector<std::function<void(T)>>;

  // The handler of this world, made on first request on a node of its own ("DeviceOrientationHandler")
  // outside every scene.
  static DeviceOrientationHandler& instance(platform::World& world);
  // The handler made last, or nullptr (none yet, or it is gone).
  static DeviceOrientationHandler* current();
  // Set once a handler was destroyed: a listener going after it has nothing to unsubscribe from.
  static bool destroyed();

  // Takes the tablet check and applies the first orientation.
  void Setup(bool tablet, Hooks hooks);
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  Hooks& GetHooks() { return hooks_; }

  void Update() override;
  void OnDestroy() override;

  // 2 for Portrait, 3 for LandSpace, else the device's own orientation.
  Orientation deviceOrientation() const;
  void FirstTimeSetUp();
  void ApplyOrientation(Orientation d);
  static bool IsAllowed(Orientation d);

  bool isIpad = false;
  Orientation prevOrientation = Orientation::Portrait;
  Orientation currentOrientation = Orientation::Portrait;
  float localTimer = 0.0f;
  bool isVertical = false;

  Event<Orientation> OnDeviceOrientationChanged;
  Event<Orientation> OnScreenOrientationChanged;
  Event<bool> OnVerticalOrientationChanged;
  Event<bool> OnVerticalOrientationWin;

  // Listeners by handle, so one can leave without comparing functions.
  int SubscribeVertical(std::function<void(bool)> listener);
  void UnsubscribeVertical(int handle);

 private:
  void NotifyVertical();

  Hooks hooks_;
  std::vector<std::pair<int, std::function<void(bool)>>> verticalListeners_;
  int nextHandle_ = 1;
};

}  // namespace services::orientation
