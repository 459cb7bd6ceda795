#pragma once

#include <optional>
#include <string>

#include "platform/scene/Geometry.h"
#include "services/notifications/LocalTime.h"

namespace services::notifications {

// One notification as the game fills it in. A platform creates it (and may derive its own kind
// to carry what it needs); the id is the platform's, assigned when it is scheduled.
class IGameNotification {
 public:
  virtual ~IGameNotification() = default;

  std::optional<int> Id;
  std::string Title;
  std::string Body;
  std::string Subtitle;
  std::string Data;
  std::string Group;
  std::optional<int> BadgeNumber;
  bool ShouldAutoCancel = false;
  std::optional<LocalSeconds> DeliveryTime;
  std::string DeliveredChannel;
  bool Scheduled = false;
  std::string SmallIcon;
  std::string LargeIcon;
  std::optional<platform::Color> NotificationIconColor;
};

}  // namespace services::notifications
