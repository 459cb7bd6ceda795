/*
 * Hands the frame loop's update to the notifications manager it was built with.
 */
#include "game/NotificationsDriver.h"

#include "services/notifications/NotificationsManager.h"

namespace game {

void NotificationsDriver::Update() { manager_.Update(); }

}  // namespace game
