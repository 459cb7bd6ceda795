#include "shell/PreemptANRs.h"

#include "platform/Log.h"
#include "platform/world/World.h"
#include "services/analytics/ServiceLog.h"
#include "shell/AndroidANRInfo.h"

namespace shell {

PreemptANRs::PreemptANRs(HangWatchdog::Clock::duration threshold) {
  // The watchdog's thread only posts; the report is made and sent on the main thread once it
  // runs frames again. The thread starts with the first frame, once the dispatcher is known.
  watchdog_ = std::make_unique<HangWatchdog>(threshold, [this, watch = Watcher()] {
    dispatcher_->Post([watch, this] {
      if (!watch.expired()) SendReport();
    });
  });
}

PreemptANRs::~PreemptANRs() {
  // The thread may still be about to post; it is joined before anything it points at goes.
  if (watchdog_) watchdog_->Stop();
}

void PreemptANRs::Start() {
  platform::World* world = GetWorld();
  if (!world) return;
  dispatcher_ = &world->GetDispatcher();
  watchdog_->Start();
}

void PreemptANRs::Update() {
  if (watchdog_) watchdog_->Beat();
}

void PreemptANRs::OnDestroy() {
  if (watchdog_) watchdog_->Stop();
}

void PreemptANRs::OnApplicationPause(bool paused) { AndroidANRInfo::Instance().OnApplicationPause(paused); }

void PreemptANRs::SendReport() {
  platform::Log::Error("PreemptANRs", "ANR reported");
  services::analytics::ServiceLog::Error("ANR found: " + AndroidANRInfo::Instance().GetReport());
  if (watchdog_) watchdog_->ReportSent();
}

}  // namespace shell
