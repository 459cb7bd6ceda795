#pragma once

#include <functional>
#include <string>

#include "shell/IRemoteConfigService.h"
#include "shell/RemoteConfigStatus.h"

namespace shell {

// The fetch at start: set the defaults, fetch, activate, then copy the values. Each step waits
// for its task; Poll runs, once per frame, as many steps as have their task done, so a fetch
// that fails at once ends in the same frame. It ends with the status Success or Failed.
class RemoteConfigFetch {
 public:
  struct Hooks {
    std::function<void(RemoteConfigStatus)> setStatus;
    // Copies the values into the game (after a failed fetch too: defaults and cached values).
    std::function<void()> copyValues;
    // Moves the stage machine from RemoteConfig to TimeServer, when it is still there.
    std::function<void()> leaveStage;
    std::function<void(const std::string&)> stateEntry;
  };

  RemoteConfigFetch(IRemoteConfigService& service, RemoteConfigDefaults defaults, Hooks hooks);

  // False once the routine has ended.
  bool Poll();
  bool Running() const { return step_ != Step::Ended; }

 private:
  enum class Step { SetDefaults, WaitDefaults, WaitFetch, WaitActivate, Ended };

  // True when the task ended well; otherwise the routine has ended as Failed.
  bool Checked(const RemoteConfigTask& task, const std::string& name);
  bool Start(const std::string& name, const std::function<RemoteConfigTask()>& start);
  void FetchComplete();
  void ActivationComplete();
  void Fail();
  void End();

  IRemoteConfigService& service_;
  RemoteConfigDefaults defaults_;
  Hooks hooks_;
  Step step_ = Step::SetDefaults;
  RemoteConfigTask task_;
};

}  // namespace shell
