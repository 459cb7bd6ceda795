/*
 * Hands out the installed channels by reference, so Reset empties them in place instead of
 * replacing the object.
 */
#include "services/analytics/AnalyticsChannels.h"

#include "platform/ProcessState.h"

namespace services::analytics {

AnalyticsChannels& AnalyticsChannels::Installed() {
  static platform::ProcessValue<AnalyticsChannels> channels;
  return channels.Get();
}

void AnalyticsChannels::Reset() { Installed() = AnalyticsChannels{}; }

}  // namespace services::analytics
