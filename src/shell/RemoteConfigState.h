#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "shell/Experiments.h"
#include "shell/RemoteJson.h"
#include "shell/RemoteValues.h"

namespace platform {
class IPrefStore;
}

namespace shell {

class IRemoteConfigService;

// What the game took from the remote configuration: the values, the experiments and the event
// sampling table, copied at most once per run and never in offline mode. The game's own keys
// follow the shared ones; "LevelCategories" goes to the deal selection through onLevelCategories.
class RemoteConfigState {
 public:
  RemoteValues values;
  Experiments experiments;
  std::map<std::string, float> EventSendProbability;
  std::optional<RemotePopupData> remotePopup;
  // The deal selection's reader of the level pools.
  std::function<void(const std::string&)> onLevelCategories;
  // After the values are copied (the review gate refreshes its minimum count and version).
  std::function<void()> onValuesCopied;
  // Non-fatal errors worth the alerts channel.
  std::function<void(const std::string&)> onAlert;

  // Copies everything from the service; false when it had already run or the game is offline.
  bool CheckAndSetConfigVariables(const IRemoteConfigService& service, bool offline, platform::IPrefStore* prefs);
  bool Copied() const { return copied_; }

 private:
  void SetConfigVariables(const IRemoteConfigService& service);
  void ReadGameKeys(const IRemoteConfigService& service);
  void AddExcludedDevices();
  void ReadRemotePopup();
  void ReadEventSendProbability();

  bool copied_ = false;
};

}  // namespace shell
