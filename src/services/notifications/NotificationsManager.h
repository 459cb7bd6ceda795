#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Geometry.h"
#include "services/notifications/GameNotificationChannel.h"
#include "services/notifications/IGameNotificationsPlatform.h"
#include "services/notifications/LocalTime.h"

namespace platform {
class IPrefStore;
class Random;
}  // namespace platform

namespace services::notifications {

// The game's local notifications: the channels, scheduling and cancelling by type name (the
// platform id of the last notification of each type is kept in the preference store under the
// type), the nine come-back reminders, and what is delivered while the game runs.
class NotificationsManager {
 public:
  using PlatformFactory = std::function<std::unique_ptr<IGameNotificationsPlatform>()>;
  using DeliveredListener = std::function<void(const IGameNotification&)>;

  static constexpr const char* kTag = "Veko Notifications :";
  static constexpr const char* kAllAlertsChannel = "All Alerts";
  static constexpr const char* kReminderChannel = "Reminder Notification";
  // The older single reminder: only ever cancelled.
  static constexpr const char* kMissYouType = "MISSYOU_NOTIFICATION_ID";
  // The nine daily reminders are this followed by 1 to 9.
  static constexpr const char* kMissYouDayTypePrefix = "MISSYOU_NOTIFICATION_ID_";
  static constexpr int kMissYouDays = 9;
  static constexpr int kSecondsPerDay = 86400;
  static constexpr const char* kLargeIcon = "notification_icon_large";
  static constexpr const char* kSmallIcon = "notification_icon_small";

  struct Config {
    PlatformFactory createPlatform;  // may give nullptr: no platform on this system
    platform::IPrefStore* store = nullptr;
    NotificationClock clock = NotificationClock::System();
    platform::Random* random = nullptr;  // nullptr: the shared source
    std::vector<std::string> tips;       // one per come-back reminder
    // A tip in the player's language when the reminder is set; nothing keeps it as written.
    std::function<std::string(const std::string&)> translate;
    std::string productName;
    platform::Color notificationColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Whether the player wants the come-back reminders; empty: they are wanted.
    std::function<bool()> remindersWanted;
  };

  explicit NotificationsManager(Config config);
  ~NotificationsManager();
  NotificationsManager(const NotificationsManager&) = delete;
  NotificationsManager& operator=(const NotificationsManager&) = delete;

  void Initialize();
  bool isInitialized() const { return initialized_; }
  IGameNotificationsPlatform* Platform() { return platform_.get(); }
  bool AreNotificationsEnabled();

  void RegisterChannel(const std::vector<GameNotificationChannel>& channels);
  std::unique_ptr<IGameNotification> CreateNotification();
  // The platform id, when the notification was scheduled. Throws std::runtime_error when the
  // platform fails to schedule it.
  std::optional<int> ScheduleNotification(int seconds, const std::string& title, const std::string& message,
                                          const std::string& notificationType, const std::string& channelID,
                                          bool showInForeground);
  void CancelNotification(const std::string& notificationType);
  void CancelNotification(int id);
  void CancelAllNotifications();
  void DismissNotification(int id);
  void DismissAllNotifications();
  void Dispose();

  // LocalNotificationDelivered: listeners of what is delivered while the game runs.
  int AddDeliveredListener(DeliveredListener listener);
  void RemoveDeliveredListener(int id);

  // (Re)schedules the nine daily come-back reminders, counted from now.
  void MissYouNotification();
  // The player's switch: on schedules the reminders, off takes every scheduled one (its schedule
  // entry and its timer) away at once.
  void SetRemindersOn(bool on);

  // Once a frame: lets the platform deliver what came due.
  void Update();

 private:
  // Logs and answers false when an operation may not run yet; `asError` picks the log level.
  bool Ready(bool asError);
  void OnNotificationReceived(const IGameNotification& notification);
  std::vector<std::string> ShuffledTips();
  bool RemindersWanted() const { return !config_.remindersWanted || config_.remindersWanted(); }
  void CancelReminders();

  Config config_;
  bool initialized_ = false;
  bool subscribed_ = false;
  std::unique_ptr<IGameNotificationsPlatform> platform_;
  std::map<int, DeliveredListener> listeners_;
  int nextListener_ = 1;
};

}  // namespace services::notifications
