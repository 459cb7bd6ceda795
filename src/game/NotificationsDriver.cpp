#include "game/NotificationsDriver.h"

#include "services/notifications/NotificationsManager.h"

namespace game {

void NotificationsDriver::Update() { manager_.Update(); }

void NotificationsDriver::OnApplicationPause(bool paused) {
  if (!paused) manager_.DismissAllNotifications();
}

}  // namespace game
