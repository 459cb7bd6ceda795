#pragma once

#include <functional>

#include "platform/world/Behaviour.h"

namespace services::notifications {
class NotificationsManager;
}

namespace game {

// Runs the notifications with the frame loop: each frame lets what came due be delivered, and a
// change of the player's reminders switch (from whichever window made it) is carried out.
class NotificationsDriver : public platform::Behaviour {
 public:
  // `remindersWanted` reads the switch; the manager has already applied its value of now.
  NotificationsDriver(services::notifications::NotificationsManager& manager, std::function<bool()> remindersWanted)
      : manager_(manager), remindersWanted_(std::move(remindersWanted)), applied_(remindersWanted_()) {}

  void Update() override;

 private:
  services::notifications::NotificationsManager& manager_;
  std::function<bool()> remindersWanted_;
  bool applied_;
};

}  // namespace game
