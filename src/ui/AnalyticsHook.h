#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// An analytics event as the HUD and the windows report it: its name and its parameters in order.
struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> params;

  // The value of a parameter, or the empty text.
  std::string Param(const std::string& key) const;
};

// Where the HUD's and the windows' events go; the analytics service installs the receiver.
// Without one they are only logged at debug level.
class AnalyticsHook {
 public:
  static void Install(std::function<void(const AnalyticsEvent&)> receiver);
  static void Send(const AnalyticsEvent& event);
};

}  // namespace ui
