#pragma once

#include "platform/world/Behaviour.h"

namespace services::notifications {
class NotificationsManager;
}

namespace game {

// Runs the notifications with the frame loop: each frame lets what came due be delivered.
class NotificationsDriver : public platform::Behaviour {
 public:
  explicit NotificationsDriver(services::notifications::NotificationsManager& manager) : manager_(manager) {}

  void Update() override;

 private:
  services::notifications::NotificationsManager& manager_;
};

}  // namespace game
