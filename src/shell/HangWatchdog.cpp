/*
 * Calls a callback from a thread of its own when a beat counter has stood still for the threshold
 * time. Start launches that thread; Stop wakes and joins it, and the destructor does the same. The
 * mutex guards the stop flag.
 */
#include "shell/HangWatchdog.h"

#include <algorithm>
#include <utility>

namespace shell {

HangWatchdog::HangWatchdog(Clock::duration threshold, std::function<void()> onHang)
    : threshold_(threshold), onHang_(std::move(onHang)) {}

HangWatchdog::~HangWatchdog() { Stop(); }

void HangWatchdog::Start() {
  if (thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Clears an earlier Stop, or the new thread would leave its loop at once.
    stop_ = false;
  }
  thread_ = std::thread([this] { Watch(); });
}

void HangWatchdog::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void HangWatchdog::Watch() {
  // A tenth of the threshold between looks: a stall is seen at most 10% late.
  const Clock::duration poll = std::clamp<Clock::duration>(threshold_ / 10, std::chrono::milliseconds(5),
                                                           std::chrono::milliseconds(250));
  std::uint64_t lastBeat = beats_.load(std::memory_order_relaxed);
  Clock::time_point lastChange = Clock::now();
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, poll, [this] { return stop_; })) {
    const std::uint64_t beat = beats_.load(std::memory_order_relaxed);
    const Clock::time_point now = Clock::now();
    // A hold counts as progress, so the stall time starts afresh once holds end.
    if (beat != lastBeat || holds_.load() > 0) {
      lastBeat = beat;
      lastChange = now;
      continue;
    }
    if (now - lastChange < threshold_ || pending_.load()) continue;
    pending_.store(true);
    // Stop can take the mutex while the callback runs, though its join still waits for the
    // callback to return.
    lock.unlock();
    onHang_();
    lock.lock();
  }
}

}  // namespace shell
