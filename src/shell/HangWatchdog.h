#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace shell {

// Watches a heartbeat that the main thread bumps every frame, from a thread of its own. When
// the beat has stood still for the threshold, it calls onHang once (on its thread); it stays
// quiet until ReportSent, so one stall makes one report however long it lasts. While the main
// thread is held on purpose (a modal dialog waits for the player) no stall is counted.
class HangWatchdog {
 public:
  using Clock = std::chrono::steady_clock;

  HangWatchdog(Clock::duration threshold, std::function<void()> onHang);
  ~HangWatchdog();
  HangWatchdog(const HangWatchdog&) = delete;
  HangWatchdog& operator=(const HangWatchdog&) = delete;

  void Start();
  void Stop();
  bool Running() const { return thread_.joinable(); }

  // Main thread: alive.
  void Beat() { beats_.fetch_add(1, std::memory_order_relaxed); }
  // Main thread: about to block for a known reason / back from it. Holds nest.
  void Hold() { holds_.fetch_add(1); }
  void Release() {
    Beat();
    holds_.fetch_sub(1);
  }
  // Main thread: the report of the last stall went out; the next stall may report again.
  void ReportSent() { pending_.store(false); }
  bool ReportPending() const { return pending_.load(); }
  Clock::duration Threshold() const { return threshold_; }

 private:
  void Watch();

  const Clock::duration threshold_;
  const std::function<void()> onHang_;
  std::atomic<std::uint64_t> beats_{0};
  std::atomic<bool> pending_{false};
  std::atomic<int> holds_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace shell
