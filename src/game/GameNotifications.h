#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/notifications/NotificationsManager.h"

namespace platform {
class IPrefStore;
class World;
}  // namespace platform
namespace shell {
class TrustedClock;
class VekoGameManager;
}  // namespace shell

namespace game {

// The game's notification step: the manager (which schedules the come-back reminders when the
// player has asked for them and notifications can reach the player), the reminder channel, and dismissing what earlier
// reminders left on screen. Delivery times count from the trusted clock.
class GameNotifications {
 public:
  struct Setup {
    std::filesystem::path dataFolder;
    platform::IPrefStore* store = nullptr;
    // nullptr: the desktop's notification server and the user's systemd timers.
    services::notifications::NotificationsManager::PlatformFactory createPlatform;
    // Whether the player wants the daily reminders; empty: the settings' "Daily reminders" switch.
    std::function<bool()> remindersWanted;
  };

  // Plugs the step into the application object's start-up: it runs 0.5 s after the attribution
  // start, puts the manager in `owner` (which must outlive the world) with a frame driver under
  // the world's root (which carries out each change of the switch), and every return from the background dismisses what is on screen.
  static void Attach(shell::VekoGameManager& app, platform::World& world, Setup setup,
                     std::unique_ptr<services::notifications::NotificationsManager>& owner);

  // The switch the setup reads.
  static std::function<bool()> RemindersWanted(const Setup& setup);

  // The step itself.
  static std::unique_ptr<services::notifications::NotificationsManager> Start(const Setup& setup,
                                                                              const shell::TrustedClock& clock,
                                                                              const std::vector<std::string>& tips);
};

}  // namespace game
