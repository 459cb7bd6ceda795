#pragma once

#include <chrono>

#include "shell/VekoTime.h"

namespace shell::testing {

// A UTC moment written out, for expectations.
inline StandardModules::UtcTime Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  using namespace std::chrono;
  return sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
}

}  // namespace shell::testing
