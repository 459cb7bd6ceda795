#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "shell/RemoteConfigTask.h"
#include "shell/RemoteConfigValue.h"

namespace shell {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point throttledEndTime{};
  std::chrono::system_clock::time_point fetchTime{};
};

// Registered defaults, in registration order: key and value as text.
using RemoteConfigDefaults = std::vector<std::pair<std::string, std::string>>;

// The remote configuration service: defaults, a fetch of the server's values, their activation,
// and the values by key (the server's once activated, else the registered default).
class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual RemoteConfigTask SetDefaultsAsync(const RemoteConfigDefaults& defaults) = 0;
  virtual RemoteConfigTask FetchAsync(std::chrono::seconds cacheExpiry) = 0;
  // Answers whether new values were activated.
  virtual RemoteConfigTask ActivateAsync() = 0;
  virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
  virtual FetchInfo Info() const = 0;
};

}  // namespace shell
