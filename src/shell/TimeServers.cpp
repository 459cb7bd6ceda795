/*
 * Builds the set of time sources from the product's constants, copying the server names into lists
 * the result owns, so a caller may change its own set.
 */
#include "shell/TimeServers.h"

#include "platform/ProductSettings.h"

namespace StandardModules {

TimeServers TimeServers::Product() {
  namespace product = platform::product;
  TimeServers servers;
  servers.daytime.assign(product::kDaytimeServers.begin(), product::kDaytimeServers.end());
  servers.daytimePort = product::kDaytimePort;
  servers.ntp.assign(product::kNtpServers.begin(), product::kNtpServers.end());
  servers.ntpPort = product::kNtpPort;
  servers.httpUrl = product::kHttpTimeUrl;
  return servers;
}

}  // namespace StandardModules
