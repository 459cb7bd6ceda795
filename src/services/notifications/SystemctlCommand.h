#pragma once

#include <chrono>
#include <string>

#include "services/notifications/ISystemdCommand.h"

namespace services::notifications {

// Runs the real "systemctl --user" directly (no shell), within a time limit.
class SystemctlCommand : public ISystemdCommand {
 public:
  explicit SystemctlCommand(std::string program = "systemctl",
                            std::chrono::milliseconds timeLimit = std::chrono::seconds(10))
      : program_(std::move(program)), timeLimit_(timeLimit) {}

  bool Run(const std::vector<std::string>& arguments) override;

 private:
  std::string program_;
  std::chrono::milliseconds timeLimit_;
};

}  // namespace services::notifications
