/*
 * Forwards each analytics event name to the network utilities for posting.
 */
#include "shell/MonitoringChannel.h"

#include "shell/VekoNetworkUtils.h"

namespace shell {

void MonitoringChannel::SendEvent(const std::string& name) { network_.YeetEventToMonitoringDb(name); }

}  // namespace shell
