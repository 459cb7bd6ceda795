#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/RemoteConfigValue.h"

namespace platform {
class IPrefStore;
}

namespace shell {

// The remote experiments: which remote key holds which experiment's value ("experimentMapping",
// a JSON array of {experiment, description, stringname}), the values read, their cache in the
// preference store for offline starts, and the summary text that analytics attaches.
class Experiments {
 public:
  using ValueOf = std::function<RemoteConfigValue(const std::string& key)>;

  static constexpr std::size_t kMaxEntries = 256;

  // The 25 experiments "A" to "Y", each 0.
  Experiments();

  // Reads the mapping and each mapped key's value. False (logged) when the text is not a JSON
  // array; an entry without a usable value is logged and skipped.
  bool Configure(const std::string& mappingText, const ValueOf& valueOf);
  // Stores each mapped key's value as "experiment-KEY-lastValue".
  void Cache(platform::IPrefStore& prefs) const;

  // The value of the experiment mapped to a remote key. Offline it is the value cached on the
  // last online run; a key that is unmapped (online) or was never cached (offline) gives the
  // caller's default.
  int GetExperimentValue(const std::string& name, int defaultValue, bool offline,
                         const platform::IPrefStore* prefs) const;

  // "_A_0_B_0..." for every experiment in order, escaped for a URI.
  const std::string& ConfigInfo() const { return configInfo_; }
  const std::map<std::string, std::string>& Keys() const { return keys_; }
  const std::vector<std::pair<std::string, int>>& Values() const { return values_; }

  static std::string CacheKey(const std::string& remoteKey);

 private:
  void SetValue(const std::string& experiment, int value);
  void RebuildInfo();

  std::map<std::string, std::string> keys_;
  std::vector<std::pair<std::string, int>> values_;
  std::string configInfo_;
};

}  // namespace shell
