#pragma once

#include <chrono>
#include <memory>

#include "platform/world/Behaviour.h"
#include "shell/HangWatchdog.h"

namespace platform {
class Dispatcher;
}

namespace shell {

// Reports the game's stalls: a watchdog thread sees the frames stop, and on the first frame
// after the stall the report of what the game was doing (AndroidANRInfo) goes to the log and
// to the crash-reporting channel.
class PreemptANRs : public platform::Behaviour {
 public:
  static constexpr std::chrono::seconds kDefaultThreshold{5};

  explicit PreemptANRs(HangWatchdog::Clock::duration threshold = kDefaultThreshold);
  ~PreemptANRs() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // There from the construction, watching from the first frame on.
  HangWatchdog* Watchdog() { return watchdog_.get(); }
  const HangWatchdog* Watchdog() const { return watchdog_.get(); }

 private:
  void SendReport();

  platform::Dispatcher* dispatcher_ = nullptr;
  std::unique_ptr<HangWatchdog> watchdog_;
};

}  // namespace shell
