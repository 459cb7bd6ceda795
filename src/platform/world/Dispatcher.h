#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Hands work from background threads to the main thread: any thread posts, the frame loop
// drains once a frame. Work posted while draining runs in the next drain.
class Dispatcher {
 public:
  using Work = std::function<void()>;

  void Post(Work work);
  // Called (on the posting thread) after each post, so a sleeping frame loop wakes for it.
  void SetWake(std::function<void()> wake);
  // Takes the queued work out; the caller runs it (the world guards each item).
  std::vector<Work> TakeAll();
  // Runs everything queued now, on the calling thread; exceptions propagate. Returns the count.
  std::size_t Drain();
  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Work> queue_;
  std::function<void()> wake_;
};

}  // namespace platform
