#include "services/analytics/AnalyticsChannels.h"

namespace services::analytics {

AnalyticsChannels& AnalyticsChannels::Installed() {
  static AnalyticsChannels channels;
  return channels;
}

void AnalyticsChannels::Reset() { Installed() = AnalyticsChannels{}; }

}  // namespace services::analytics
