#pragma once

#include "services/analytics/AnalyticsChannels.h"

namespace StandardModules {
class VekoNetworkUtils;
}

namespace shell {

// The analytics fan-out's monitoring step: sampled event names posted to the monitoring service.
// Without a monitoring address the posts send nothing (the network utilities log that once).
class MonitoringChannel : public services::analytics::IMonitoringChannel {
 public:
  explicit MonitoringChannel(StandardModules::VekoNetworkUtils& network) : network_(network) {}
  void SendEvent(const std::string& name) override;

 private:
  StandardModules::VekoNetworkUtils& network_;
};

}  // namespace shell
