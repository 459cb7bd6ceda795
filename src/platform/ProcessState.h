#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace platform {

// Process-wide state (the single objects, the installed receivers, the caches of one run) tells
// this registry how to return to what a fresh process has, as it is created. ResetProcessState
// puts all of it back at once, so each test starts from nothing by calling that one function.
namespace process_state {
// Adds the reset of one piece of state, once per key (the state's address).
void Register(const void* key, std::function<void()> reset);
}  // namespace process_state

// Runs every registered reset, the latest registered first (what was made later may lean on
// what was made before).
void ResetProcessState();

// The reset of state made at start-up (a static data member): keep one at namespace scope of the
// file that defines the state, so it registers as the state is made.
class ProcessReset {
 public:
  explicit ProcessReset(std::function<void()> reset) { process_state::Register(this, std::move(reset)); }
  ProcessReset(const ProcessReset&) = delete;
  ProcessReset& operator=(const ProcessReset&) = delete;
};

// A process-wide value that ResetProcessState puts back to its initial value. Keep one as a
// function-local static: it registers itself when first reached.
template <typename T>
class ProcessValue {
 public:
  explicit ProcessValue(T initial = T{}) : initial_(initial), value_(std::move(initial)) {
    process_state::Register(this, [this] { value_ = initial_; });
  }
  ProcessValue(const ProcessValue&) = delete;
  ProcessValue& operator=(const ProcessValue&) = delete;

  T& Get() { return value_; }

 private:
  const T initial_;
  T value_;
};

}  // namespace platform
