#pragma once

#include <chrono>
#include <future>
#include <string>

namespace shell {

// A background operation of the configuration service, polled once per frame. It ends
// completed (with a yes/no answer), faulted (with the error) or cancelled.
class RemoteConfigTask {
 public:
  struct Outcome {
    enum class State { Completed, Faulted, Canceled };
    State state = State::Completed;
    bool answer = false;
    std::string error;
  };

  RemoteConfigTask() = default;
  explicit RemoteConfigTask(std::shared_future<Outcome> future) : future_(std::move(future)) {}
  // A task that has already ended.
  static RemoteConfigTask Done(Outcome outcome);

  bool IsValid() const { return future_.valid(); }
  bool IsDone() const {
    return future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // Only once IsDone.
  const Outcome& Result() const { return future_.get(); }

 private:
  std::shared_future<Outcome> future_;
};

}  // namespace shell
