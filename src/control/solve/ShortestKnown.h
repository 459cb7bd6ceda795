#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {
class IPrefStore;
}

namespace control {

// The solver's move count for a deal, the "shortest known" the result window shows beside the
// player's bests: searched once per deal and free-cell count on a worker thread of its own (a full
// search can take longer than many frames), then kept in the preference store for good.
class ShortestKnown {
 public:
  // Held, the worker takes no deal until Start, so a test can look at what waits.
  enum class Worker { Running, Held };

  explicit ShortestKnown(Worker worker = Worker::Running);
  ~ShortestKnown();
  ShortestKnown(const ShortestKnown&) = delete;
  ShortestKnown& operator=(const ShortestKnown&) = delete;

  // Queues the search of deal unless store has its count or it waits already.
  void Ensure(const platform::IPrefStore& store, int deal, int freeCells);
  void Start();
  // Writes the counts found since the last call into store; on the main thread, once a frame.
  void Poll(platform::IPrefStore& store);
  // The kept count; none while it is not known or when the solver found no win.
  static std::optional<int> Of(const platform::IPrefStore& store, int deal, int freeCells);
  // Blocks until nothing waits or runs, at most limit; false when the limit passed.
  bool WaitIdle(std::chrono::milliseconds limit);

  // The deals that may wait at once: a player flicking through deals queues no backlog.
  static constexpr std::size_t kMaxWaiting = 4;

 private:
  struct Deal {
    int number = 0;
    int freeCells = 4;
    bool operator==(const Deal&) const = default;
  };
  struct Found {
    Deal deal;
    // -1 when the search ended without a win.
    int moves = -1;
  };

  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Deal> waiting_;
  std::optional<Deal> running_;
  std::vector<Found> found_;
  bool quit_ = false;
  bool started_ = true;
  std::atomic<bool> stop_{false};
  // Last: the thread starts once everything it reads exists.
  std::thread worker_;
};

}  // namespace control
