#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/notifications/GameNotificationChannel.h"
#include "services/notifications/IGameNotification.h"

namespace services::notifications {

// The device's local-notification service as the game uses it. The desktop implements it with
// the session bus and per-user timers; a phone port swaps only this.
class IGameNotificationsPlatform {
 public:
  using ReceivedHandler = std::function<void(const IGameNotification&)>;

  virtual ~IGameNotificationsPlatform() = default;

  // Whether notifications can reach the player now. Never asks the player anything.
  virtual bool AreNotificationsEnabled() = 0;
  virtual void RegisterChannel(const GameNotificationChannel& channel) = 0;
  virtual const std::string& DefaultChannelId() const = 0;
  virtual void SetDefaultChannelId(const std::string& channelId) = 0;

  virtual std::unique_ptr<IGameNotification> CreateNotification() = 0;
  // Schedules at the notification's delivery time, under its own id when it has one, else under
  // a new id written into it. Throws std::runtime_error when it can't be scheduled.
  virtual void ScheduleNotification(IGameNotification& notification) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  // The notification the player opened the game from; nullptr when none.
  virtual const IGameNotification* GetLastNotification() const = 0;
  // Called on the main thread, from Update, for each notification delivered while the game runs.
  virtual void OnNotificationReceived(ReceivedHandler handler) = 0;

  // Once a frame on the main thread: delivers what came due and handles the service's replies.
  virtual void Update() = 0;
};

}  // namespace services::notifications
