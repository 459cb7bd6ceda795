#pragma once

#include <string>

#include "services/analytics/IPlayerStatSender.h"

namespace services::analytics {

// Writes each event as one JSON line to the log ({"event": name, then the payload fields}), until
// a delivering sender replaces it.
class LogStatSender : public IPlayerStatSender {
 public:
  static constexpr const char* kTag = "Analytics";

  void Send(const std::string& name, const PlayerStat& stat) override;
  // The line Send writes.
  static std::string Line(const std::string& name, const PlayerStat& stat);
};

}  // namespace services::analytics
