/*
 * Runs one systemctl call as a child process, passing each argument as its own entry so nothing
 * needs shell quoting. Failed launches and timeouts are logged here; the caller learns only
 * success or failure.
 */
#include "services/notifications/SystemctlCommand.h"

#include "platform/ChildProcess.h"
#include "platform/Log.h"

namespace services::notifications {

bool SystemctlCommand::Run(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{program_, "--user"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const auto result = platform::ChildProcess::Run(argv, timeLimit_);
  if (!result.started) platform::Log::Warning("Veko Notifications :", result.error);
  if (result.timedOut) platform::Log::Warning("Veko Notifications :", program_ + " --user did not answer in time");
  return result.Succeeded();
}

}  // namespace services::notifications
