/*
 * Plain settings for one delivery channel: the constructor takes the three texts, and each other
 * field starts from the default written beside it.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services::notifications {

// The numbering skips 1, so a stored integer can't be assumed to match a named style.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

// A channel notifications are delivered on; the platform takes its importance from Style.
struct GameNotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  PrivacyMode Privacy = PrivacyMode::Public;
  // Empty means that no pattern was given, which differs from a pattern with no steps.
  std::optional<std::vector<int>> VibrationPattern;

  GameNotificationChannel(std::string id, std::string name, std::string description)
      : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
};

}  // namespace services::notifications
