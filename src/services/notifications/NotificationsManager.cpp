/*
 * Schedules, cancels and delivers the game's local notifications through a platform object that
 * Initialize makes, and sets the come-back reminders. Scheduling, cancelling and dismissing pass
 * Ready first, so they do nothing before Initialize or without a platform. ScheduleNotification
 * stores the platform's id under the notification's type, and cancelling by type reads it back,
 * also in a later run. In the other direction, Update drives the platform, whose handler leads to
 * OnNotificationReceived and from there to the listeners.
 */
#include "services/notifications/NotificationsManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"

namespace services::notifications {
namespace {

using platform::Log;

constexpr int kNoId = -1;

}  // namespace

NotificationsManager::NotificationsManager(Config config) : config_(std::move(config)) {}

NotificationsManager::~NotificationsManager() { Dispose(); }

void NotificationsManager::Initialize() {
  if (initialized_) {
    Log::Info(kTag, "NotificationsManager already initialized.");
    return;
  }
  // Set before the platform is made, because RegisterChannel and the reminder calls below go
  // through Ready, which refuses while this is false. It stays true when no platform comes and
  // after Dispose, so a later Initialize only logs.
  initialized_ = true;
  if (config_.createPlatform) platform_ = config_.createPlatform();
  if (!platform_) {
    Log::Warning(kTag, "Platform is not supported");
    return;
  }
  RegisterChannel({GameNotificationChannel(kAllAlertsChannel, kAllAlertsChannel, "Default Channel for all alerts")});
  platform_->SetDefaultChannelId(kAllAlertsChannel);
  if (!RemindersWanted()) {
    // Reminders an earlier start set (before the player's switch existed, or with it on) go.
    CancelReminders();
  } else if (AreNotificationsEnabled()) {
    MissYouNotification();
  }
  platform_->OnNotificationReceived([this](const IGameNotification& n) { OnNotificationReceived(n); });
  subscribed_ = true;
  Log::Info(kTag, "initialized");
}

bool NotificationsManager::Ready(bool asError) {
  if (!initialized_) {
    // Nothing exists to act on before the platform is made, so the operation stops here.
    Log::Write(asError ? platform::LogLevel::Error : platform::LogLevel::Info, kTag, "need to call initialize first.");
    return false;
  }
  if (!platform_) {
    Log::Warning(kTag, "Platform is not supported");
    return false;
  }
  return true;
}

bool NotificationsManager::AreNotificationsEnabled() {
  if (!Ready(true)) return false;
  return platform_->AreNotificationsEnabled();
}

void NotificationsManager::RegisterChannel(const std::vector<GameNotificationChannel>& channels) {
  if (!Ready(true)) return;
  for (const auto& channel : channels) {
    platform_->RegisterChannel(channel);
    Log::Info(kTag, "registered channel : " + channel.Name);
  }
}

std::unique_ptr<IGameNotification> NotificationsManager::CreateNotification() {
  if (!Ready(true)) return nullptr;
  return platform_->CreateNotification();
}

std::optional<int> NotificationsManager::ScheduleNotification(int seconds, const std::string& title,
                                                              const std::string& message,
                                                              const std::string& notificationType,
                                                              const std::string& channelID, bool showInForeground) {
  if (!Ready(true)) return std::nullopt;
  std::unique_ptr<IGameNotification> notification = platform_->CreateNotification();
  if (!notification) {
    Log::Warning(kTag, "Notification is empty.");
    return std::nullopt;
  }
  notification->Title = title.empty() ? config_.productName : title;
  notification->Body = message;
  notification->Group = channelID.empty() ? kAllAlertsChannel : channelID;
  // The type travels with the notification so the platform's own records can name it.
  notification->Data = notificationType;
  // The sum is made in wall-clock time, so whole days keep the hour across a clock change: 86400
  // seconds after 18:00 is 18:00 the next day, even when 23 or 25 hours lie between.
  notification->DeliveryTime = config_.clock.LocalNow() + std::chrono::seconds(seconds);
  notification->LargeIcon = kLargeIcon;
  notification->SmallIcon = kSmallIcon;
  notification->NotificationIconColor = config_.notificationColor;
  (void)showInForeground;  // every notification of this game is shown when it comes due in play

  platform_->ScheduleNotification(*notification);
  Log::Info(kTag, "Notification scheduled: " + notification->Title + " - " + notification->Body + " - " +
                      FormatLocalTime(*notification->DeliveryTime));
  // The id is sure to exist only once the platform has scheduled, so it is stored after that call;
  // if the call throws, the store keeps the type's previous id.
  if (notification->Id && config_.store) {
    config_.store->SetInt(notificationType, *notification->Id);
    config_.store->Flush();
  }
  return notification->Id;
}

void NotificationsManager::CancelNotification(const std::string& notificationType) {
  if (!Ready(false)) return;
  // A missing store and a type never stored both read as kNoId. Cancelling leaves the entry in
  // place; the next scheduling of the type overwrites it.
  const int id = config_.store ? config_.store->GetInt(notificationType, kNoId) : kNoId;
  if (id == kNoId) {
    Log::Info(kTag, "No notification id found for notification type : " + notificationType);
    return;
  }
  platform_->CancelNotification(id);
}

void NotificationsManager::CancelNotification(int id) {
  if (!Ready(true)) return;
  platform_->CancelNotification(id);
}

void NotificationsManager::CancelAllNotifications() {
  if (!Ready(true)) return;
  platform_->CancelAllScheduledNotifications();
}

void NotificationsManager::DismissNotification(int id) {
  if (!Ready(true)) return;
  platform_->DismissNotification(id);
}

void NotificationsManager::DismissAllNotifications() {
  if (!Ready(false)) return;
  platform_->DismissAllDisplayedNotifications();
}

// Takes back the handler, which captures this, before letting the platform go. A second call finds
// no platform and does nothing, so the destructor may follow an explicit Dispose.
void NotificationsManager::Dispose() {
  if (platform_ && subscribed_) platform_->OnNotificationReceived(nullptr);
  subscribed_ = false;
  platform_.reset();
}

int NotificationsManager::AddDeliveredListener(DeliveredListener listener) {
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void NotificationsManager::RemoveDeliveredListener(int id) { listeners_.erase(id); }

void NotificationsManager::Update() {
  // Tested here and not through Ready, which would log a line every frame while there is no
  // platform.
  if (initialized_ && platform_) platform_->Update();
}

void NotificationsManager::OnNotificationReceived(const IGameNotification& notification) {
  Log::Info(kTag, " got notification : " + notification.Title);
  // A listener may remove itself (or another) while being called.
  const auto listeners = listeners_;
  // Because of the copy, a listener removed during this round is still called in it, and one added
  // waits for the next notification.
  for (const auto& [id, listener] : listeners) listener(notification);
  if (notification.Id) platform_->DismissNotification(*notification.Id);
}

// Gives each tip a random key and sorts by it: keys 7, 2, 5 for tips A, B, C give B, C, A. Equal
// keys keep the configured order.
std::vector<std::string> NotificationsManager::ShuffledTips() {
  platform::Random& random = config_.random ? *config_.random : platform::Random::Shared();
  std::vector<std::pair<int, std::string>> keyed;
  for (const auto& tip : config_.tips) keyed.emplace_back(random.Range(0, std::numeric_limits<int>::max()), tip);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> tips;
  for (auto& [key, tip] : keyed) tips.push_back(std::move(tip));
  return tips;
}

void NotificationsManager::SetRemindersOn(bool on) {
  if (!Ready(false)) return;
  if (on) {
    MissYouNotification();
  } else {
    CancelReminders();
  }
}

// Needs platform_ to exist: Initialize calls this after its platform check, SetRemindersOn after
// Ready. It doesn't ask whether notifications are enabled, so reminders can be taken away even
// when they are not.
void NotificationsManager::CancelReminders() {
  // Every scheduled notification of this game is a reminder: all go, with timers left by runs
  // whose ids the store no longer names.
  platform_->CancelAllScheduledNotifications();
  if (config_.store) {
    config_.store->DeleteKey(kMissYouType);
    for (int day = 1; day <= kMissYouDays; ++day) config_.store->DeleteKey(kMissYouDayTypePrefix + std::to_string(day));
    config_.store->Flush();
  }
  Log::Info(kTag, "reminders are off: none is scheduled");
}

// An exception ends the loop and is only logged: days set before it stay scheduled, and days after
// it keep whatever they had.
void NotificationsManager::MissYouNotification() {
  if (!AreNotificationsEnabled()) return;
  try {
    const std::vector<std::string> tips = ShuffledTips();
    CancelNotification(std::string(kMissYouType));
    for (int day = 1; day <= kMissYouDays; ++day) {
      const std::string type = kMissYouDayTypePrefix + std::to_string(day);
      // Cancelling comes first because scheduling replaces the stored id, after which the old
      // notification could no longer be found by its type.
      CancelNotification(type);
      // Tips repeat when there are fewer than days: with 4 tips, day 5 takes index 4 % 4 = 0, the
      // first again.
      std::string tip = tips.empty() ? std::string() : tips[(day - 1) % tips.size()];
      if (config_.translate) tip = config_.translate(tip);
      ScheduleNotification(day * kSecondsPerDay, config_.productName, tip, type, kReminderChannel, false);
    }
  } catch (const std::exception& e) {
    Log::Error(kTag, std::string("error setting up notifications: ") + e.what());
  }
}

}  // namespace services::notifications
