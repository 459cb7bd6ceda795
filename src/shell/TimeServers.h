#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace StandardModules {

// Where the trusted clock's three sources ask: the product's public time services, or loopback
// servers in tests.
struct TimeServers {
  std::vector<std::string> daytime;
  std::uint16_t daytimePort = 13;
  std::vector<std::string> ntp;
  std::uint16_t ntpPort = 123;
  std::string httpUrl;

  static TimeServers Product();
};

}  // namespace StandardModules
