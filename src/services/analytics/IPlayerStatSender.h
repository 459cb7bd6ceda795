#pragma once

#include <string>

namespace services::analytics {

class PlayerStat;

// The delivery side of analytics: receives every event the game sends.
class IPlayerStatSender {
 public:
  virtual ~IPlayerStatSender() = default;
  virtual void Send(const std::string& name, const PlayerStat& stat) = 0;
};

}  // namespace services::analytics
