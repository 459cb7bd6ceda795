#pragma once

#include "platform/world/Behaviour.h"

namespace services::notifications {
class NotificationsManager;
}

namespace game {

// Runs the notifications with the frame loop: each frame lets what came due be delivered, and a
// return from the background dismisses what is on screen.
class NotificationsDriver : public platform::Behaviour {
 public:
  explicit NotificationsDriver(services::notifications::NotificationsManager& manager) : manager_(manager) {}

  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  services::notifications::NotificationsManager& manager_;
};

}  // namespace game
