#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "shell/TimeUpdateStatus.h"

namespace shell {

// The game's "now": once a trusted time is known, the time at the application's start plus the
// monotonic seconds since then, so moving the device clock during a run changes nothing; before
// that, the device's clock. Advance days (a debugging aid) are added in both cases.
class TrustedClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using DeviceClock = std::function<TimePoint()>;
  // Monotonic seconds since the application started.
  using Uptime = std::function<double()>;

  // The machine's clocks; the uptime counts from the construction.
  TrustedClock();
  TrustedClock(DeviceClock device, Uptime uptime);

  // The one clock the running game reads.
  static TrustedClock& Shared();

  TimePoint GetUtcNow() const;
  // GetUtcNow in 100 ns ticks since 0001-01-01 00:00 UTC.
  std::int64_t GetUtcNowTicks() const;
  static std::int64_t ToTicks(TimePoint time);

  TimePoint DeviceUtcNow() const { return device_(); }
  double SecondsSinceStart() const { return uptime_(); }

  TimeUpdateStatus Status() const { return status_; }
  // Setting Failed logs it (at debug level: offline, it is the normal outcome).
  void SetStatus(TimeUpdateStatus status);

  // The trusted time at the application's start. Throws std::logic_error unless the status is
  // Success.
  TimePoint GameStartedTime() const;
  // Takes `trustedNow` as the time of this moment: the game-start time becomes it less the
  // seconds since start, the seconds gap is measured anew and the status becomes Success.
  void SynchronizeTo(TimePoint trustedNow);

  // Seconds the trusted clock is ahead of the device clock, as measured at the last
  // synchronisation.
  double SecondsGap() const { return secondsGap_; }
  // The gap as it is now; differs from SecondsGap when the device clock was moved since.
  double CurrentGap() const;
  // Whether the device clock moved by more than `limitSeconds` against the trusted one since the
  // last synchronisation.
  bool GapMoved(double limitSeconds) const;

  int AdvanceDays() const { return advanceDays_; }
  void SetAdvanceDays(int days) { advanceDays_ = days; }

 private:
  DeviceClock device_;
  Uptime uptime_;
  TimeUpdateStatus status_ = TimeUpdateStatus::Pending;
  TimePoint gameStarted_{};
  double secondsGap_ = 0.0;
  int advanceDays_ = 0;
};

}  // namespace shell
