#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class RoutineScheduler;

using RoutineId = std::uint64_t;

// A piece of waiting code written as a C++20 coroutine:
//
//   Routine Blink(Node& node) {
//     co_await WaitForSeconds(0.5);
//     node.SetActive(false);
//     co_await NextFrame();
//     co_await Other();   // runs another routine to its end
//   }
//
// A Routine does nothing until it is started on a scheduler with an owner
// (World::StartRoutine, Behaviour::StartRoutine); it then runs at once up to its first wait and
// is resumed by the frame loop. It is never resumed after its owner is gone: the scheduler
// destroys its frame instead.
//
// A lambda's captures live in the lambda object, not in the coroutine frame: a capturing lambda
// called in place (`Start(owner, [&]() -> Routine {...}())`) leaves the routine with dangling
// captures. Pass what the routine needs as parameters (they are copied into the frame), or keep
// the lambda object alive as long as the routine.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What the innermost running coroutine of a routine waits for.
  struct Wait {
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until };
    Kind kind = Kind::None;
    double until = 0.0;       // target time for the two timed waits
    std::uint64_t since = 0;  // frame number (or end-of-frame pass) in which the wait began
    std::function<bool()> predicate;
  };

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    Wait wait;
    Handle child;   // the routine this one awaits, if any (owned by the awaiting expression)
    Handle parent;  // who awaits this one, resumed when it ends
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from another runs it nested: the awaiting routine continues when it ends
  // and sees any exception it threw.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };
  NestedAwaiter operator co_await() & noexcept { return {handle_}; }
  NestedAwaiter operator co_await() && noexcept { return {handle_}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

namespace routine_detail {
// Fills in the wait of the suspending routine from the scheduler's clock.
void BeginWait(Routine::Handle h, Routine::Wait::Kind kind, double seconds = 0.0,
               std::function<bool()> predicate = {});
}  // namespace routine_detail

// Resumes in the next frame (in its routine pass, after the behaviours' Update).
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { routine_detail::BeginWait(h, Routine::Wait::Kind::NextFrame); }
  void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after the routine pass and the tweens (or at the end
// of the next frame when awaited from an end-of-frame pass).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { routine_detail::BeginWait(h, Routine::Wait::Kind::EndOfFrame); }
  void await_resume() const noexcept {}
};

// Resumes in the first frame whose scaled time is at or past now + seconds (at the earliest
// the next frame). Held while the time scale is 0.
struct WaitForSeconds {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { routine_detail::BeginWait(h, Routine::Wait::Kind::Seconds, seconds); }
  void await_resume() const noexcept {}
};

// As WaitForSeconds on the real time since start-up, which the time scale doesn't hold.
struct WaitForSecondsRealtime {
  double seconds;
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    routine_detail::BeginWait(h, Routine::Wait::Kind::SecondsRealtime, seconds);
  }
  void await_resume() const noexcept {}
};

// Checks the predicate once a frame from the next frame on and resumes when it holds.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { routine_detail::BeginWait(h, Routine::Wait::Kind::Until, 0.0, std::move(predicate)); }
  void await_resume() const noexcept {}
};

}  // namespace platform

namespace platform {

// A routine that waits this many seconds of game time, then runs the action once.
Routine AfterSeconds(double seconds, std::function<void()> action);

}  // namespace platform
