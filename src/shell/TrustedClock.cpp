/*
 * Keeps a "now" that rests on a stored start time plus a monotonic uptime once SynchronizeTo has
 * been called, and on the device clock otherwise. The status decides which of the two GetUtcNow
 * uses, and the tick and gap readings are built on GetUtcNow. Both clocks come in as functions, so
 * a caller can supply its own.
 */
#include "shell/TrustedClock.h"

#include <cmath>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/ProcessState.h"

namespace shell {
namespace {

constexpr const char* kTag = "VekoGameManager";
// Ticks from 0001-01-01 to the Unix epoch.
constexpr std::int64_t kEpochTicks = 621355968000000000LL;

TrustedClock::Uptime SteadyUptime() {
  const auto start = std::chrono::steady_clock::now();
  return [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

}  // namespace

TrustedClock::TrustedClock() : TrustedClock([] { return std::chrono::system_clock::now(); }, SteadyUptime()) {}

TrustedClock::TrustedClock(DeviceClock device, Uptime uptime) : device_(std::move(device)), uptime_(std::move(uptime)) {}

TrustedClock& TrustedClock::Shared() {
  static platform::ProcessValue<TrustedClock> clock;
  return clock.Get();
}

TrustedClock::TimePoint TrustedClock::GetUtcNow() const {
  TimePoint now = device_();
  if (status_ == TimeUpdateStatus::Success) {
    // With a start time of 12:00:00 and an uptime of 90 s this gives 12:01:30, whatever the device
    // shows.
    now = gameStarted_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::duration<double>(uptime_()));
  }
  return now + std::chrono::days(advanceDays_);
}

std::int64_t TrustedClock::ToTicks(TimePoint time) {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  // One tick is 100 ns: one second after the Unix epoch adds 10,000,000 to kEpochTicks.
  return kEpochTicks + sinceEpoch / 100;
}

std::int64_t TrustedClock::GetUtcNowTicks() const { return ToTicks(GetUtcNow()); }

void TrustedClock::SetStatus(TimeUpdateStatus status) {
  // Only the flag changes. Success should come through SynchronizeTo, which also sets the start
  // time that GetUtcNow then counts from.
  status_ = status;
  if (status == TimeUpdateStatus::Failed) platform::Log::Debug(kTag, "TimeUpdateStatus failed!");
}

TrustedClock::TimePoint TrustedClock::GameStartedTime() const {
  if (status_ != TimeUpdateStatus::Success) {
    throw std::logic_error("You can only get GameStartedTime after TimeUpdateStatus is successful!");
  }
  return gameStarted_;
}

void TrustedClock::SynchronizeTo(TimePoint trustedNow) {
  gameStarted_ = trustedNow - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                  std::chrono::duration<double>(uptime_()));
  // Must come before CurrentGap, which would otherwise compare the device clock with itself and
  // store a gap near 0.
  status_ = TimeUpdateStatus::Success;
  secondsGap_ = CurrentGap();
}

double TrustedClock::CurrentGap() const {
  // Advance days move both sides alike, so they don't count.
  return std::chrono::duration<double>(GetUtcNow() - std::chrono::days(advanceDays_) - device_()).count();
}

// Works in both directions: a stored gap of 10 s and a device clock put 300 s ahead give -290, a
// move of 300 s.
bool TrustedClock::GapMoved(double limitSeconds) const { return std::abs(CurrentGap() - secondsGap_) > limitSeconds; }

}  // namespace shell
