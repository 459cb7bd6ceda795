/*
 * Connects reminder notifications to the application object's life. Attach leaves two hooks there:
 * one starts the manager and its frame driver, the other clears shown notifications on a return to
 * the game. Start assembles the manager's configuration from the setup, with defaults for what the
 * setup leaves empty, and brings it up in a fixed order.
 */
#include "game/GameNotifications.h"

#include "game/NotificationsDriver.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "services/localization/TaggedText.h"
#include "services/notifications/DesktopNotificationsPlatform.h"
#include "shell/LoadingTips.h"
#include "shell/TrustedClock.h"
#include "shell/VekoGameManager.h"
#include "storage/GameSettings.h"

namespace game {

using services::notifications::DesktopNotificationsPlatform;
using services::notifications::GameNotificationChannel;
using services::notifications::NotificationClock;
using services::notifications::NotificationsManager;

void GameNotifications::Attach(shell::VekoGameManager& app, platform::World& world, Setup setup,
                               std::unique_ptr<NotificationsManager>& owner) {
  // The setup is copied into the hook, but the application object, the world and the owner are
  // held by reference and must still exist when it runs.
  app.hooks.notificationSetUp = [&app, &world, &owner, setup] {
    // A second run finds the manager in place and leaves it, so no second driver is added.
    if (owner) return;
    owner = Start(setup, app.Clock(), app.tips);
    world.Root().CreateChild("Notifications")->AddComponent<NotificationsDriver>(*owner, RemindersWanted(setup));
  };
  app.hooks.onResumed.push_back([&owner] {
    // The game may return from the background before the set-up step has run; there is nothing to
    // dismiss then.
    if (owner) owner->DismissAllNotifications();
  });
}

std::function<bool()> GameNotifications::RemindersWanted(const Setup& setup) {
  // The setup's own function wins. The default reads the switch at each call, so a change in the
  // settings is seen without a restart.
  if (setup.remindersWanted) return setup.remindersWanted;
  return [] { return storage::GameSettings::instance().isDailyRemindersSet; };
}

std::unique_ptr<NotificationsManager> GameNotifications::Start(const Setup& setup, const shell::TrustedClock& clock,
                                                               const std::vector<std::string>& tips) {
  // Time is cut down to whole seconds, so 10:00:00.9 counts as 10:00:00. The clock is captured by
  // reference and must outlive the manager.
  const NotificationClock trusted{
      [&clock] { return std::chrono::floor<std::chrono::seconds>(clock.GetUtcNow()); },
      services::notifications::SystemLocalTime,
  };
  NotificationsManager::Config config;
  config.createPlatform = setup.createPlatform;
  if (!config.createPlatform) {
    // Folder and clock are copied into the factory, so it does not depend on this function's
    // locals when the manager calls it.
    config.createPlatform = [folder = setup.dataFolder, trusted] {
      auto platformConfig = DesktopNotificationsPlatform::ForProcess(folder);
      platformConfig.clock = trusted;
      return std::make_unique<DesktopNotificationsPlatform>(std::move(platformConfig));
    };
  }
  config.store = setup.store;
  config.clock = trusted;
  config.tips = tips;
  config.translate = [](const std::string& tip) {
    return services::localization::TranslateKnown(tip, shell::LoadingTips::Tagged());
  };
  config.productName = platform::product::kName;
  config.remindersWanted = RemindersWanted(setup);
  auto manager = std::make_unique<NotificationsManager>(std::move(config));
  // Initialize comes before the channel is registered, and old notifications are dismissed last,
  // before the caller gets the manager.
  manager->Initialize();
  manager->RegisterChannel({GameNotificationChannel(NotificationsManager::kReminderChannel,
                                                    NotificationsManager::kReminderChannel,
                                                    NotificationsManager::kReminderChannel)});
  manager->DismissAllNotifications();
  return manager;
}

}  // namespace game
