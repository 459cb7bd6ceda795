#pragma once

#include <filesystem>
#include <memory>

namespace platform {
class IPrefStore;
}
namespace shell {
class TrustedClock;
}
namespace services::notifications {
class NotificationsManager;
}

namespace game {

// The game's notification step at start: the manager on the desktop platform (which schedules
// the come-back reminders when notifications can reach the player), the reminder channel, and
// dismissing what earlier reminders left on screen. Delivery times count from the trusted clock,
// which must outlive the manager.
class GameNotifications {
 public:
  static std::unique_ptr<services::notifications::NotificationsManager> Start(const std::filesystem::path& dataFolder,
                                                                              platform::IPrefStore& store,
                                                                              const shell::TrustedClock& clock);
};

}  // namespace game
