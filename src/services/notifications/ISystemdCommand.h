#pragma once

#include <string>
#include <vector>

namespace services::notifications {

// The per-user service manager's command line ("systemctl --user" followed by the arguments).
// Tests put a recorder here.
class ISystemdCommand {
 public:
  virtual ~ISystemdCommand() = default;
  // True when the command ran and succeeded.
  virtual bool Run(const std::vector<std::string>& arguments) = 0;
};

}  // namespace services::notifications
