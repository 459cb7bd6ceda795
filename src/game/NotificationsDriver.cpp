/*
 * Polls the reminders switch every frame and hands the manager only changes, before its own
 * update.
 */
#include "game/NotificationsDriver.h"

#include "services/notifications/NotificationsManager.h"

namespace game {

void NotificationsDriver::Update() {
  if (const bool wanted = remindersWanted_(); wanted != applied_) {
    applied_ = wanted;
    manager_.SetRemindersOn(wanted);
  }
  manager_.Update();
}

}  // namespace game
