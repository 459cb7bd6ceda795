#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

namespace StandardModules {

// One piece of blocking work on a thread of its own, for a caller on the main thread that checks
// once a frame whether it is done. Going away asks the work to stop and waits for it, so the work
// must end soon after its stop token is set.
template <class T>
class BackgroundTask {
 public:
  explicit BackgroundTask(std::function<T(std::stop_token)> work) : state_(std::make_shared<State>()) {
    thread_ = std::jthread([state = state_, work = std::move(work)](std::stop_token stop) {
      try {
        state->value.emplace(work(stop));
      } catch (...) {
        state->error = std::current_exception();
      }
      state->done.store(true, std::memory_order_release);
    });
  }

  bool Done() const { return state_->done.load(std::memory_order_acquire); }

  // The result once Done; rethrows what the work threw.
  T Get() const {
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->value;
  }

 private:
  struct State {
    std::atomic<bool> done{false};
    std::optional<T> value;
    std::exception_ptr error;
  };

  std::shared_ptr<State> state_;
  std::jthread thread_;
};

}  // namespace StandardModules
