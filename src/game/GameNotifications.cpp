#include "game/GameNotifications.h"

#include "game/LoadingTips.h"
#include "platform/ProductSettings.h"
#include "services/notifications/DesktopNotificationsPlatform.h"
#include "services/notifications/NotificationsManager.h"
#include "shell/TrustedClock.h"

namespace game {

using services::notifications::DesktopNotificationsPlatform;
using services::notifications::GameNotificationChannel;
using services::notifications::NotificationClock;
using services::notifications::NotificationsManager;

std::unique_ptr<NotificationsManager> GameNotifications::Start(const std::filesystem::path& dataFolder,
                                                               platform::IPrefStore& store,
                                                               const shell::TrustedClock& clock) {
  const NotificationClock trusted{
      [&clock] { return std::chrono::floor<std::chrono::seconds>(clock.GetUtcNow()); },
      services::notifications::SystemLocalTime,
  };
  NotificationsManager::Config config;
  config.createPlatform = [dataFolder, trusted] {
    auto platformConfig = DesktopNotificationsPlatform::ForProcess(dataFolder);
    platformConfig.clock = trusted;
    return std::make_unique<DesktopNotificationsPlatform>(std::move(platformConfig));
  };
  config.clock = trusted;
  config.store = &store;
  config.tips = LoadingTips();
  config.productName = platform::product::kName;
  auto manager = std::make_unique<NotificationsManager>(std::move(config));
  manager->Initialize();
  manager->RegisterChannel({GameNotificationChannel(NotificationsManager::kReminderChannel,
                                                    NotificationsManager::kReminderChannel,
                                                    NotificationsManager::kReminderChannel)});
  manager->DismissAllNotifications();
  return manager;
}

}  // namespace game
