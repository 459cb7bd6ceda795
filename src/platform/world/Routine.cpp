/*
 * Owns coroutine frames and links nested ones, so that control passes down to an awaited routine
 * and back up when it ends. Each wait is recorded in the promise of the coroutine that suspends,
 * where the scheduler reads it.
 */
#include "platform/world/Routine.h"

#include <stdexcept>

#include "platform/world/RoutineScheduler.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  Handle parent = h.promise().parent;
  // A root has nobody to continue, so control returns to whoever resumed it.
  if (!parent) return std::noop_coroutine();
  // Unlinked first: the resumed parent may destroy this frame, and the scheduler would follow a
  // stale handle.
  parent.promise().child = {};
  return parent;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto& promise = child.promise();
  // The child's own waits need the scheduler to read the clock.
  promise.scheduler = parent.promise().scheduler;
  promise.parent = parent;
  parent.promise().child = child;
  return child;
}

void Routine::NestedAwaiter::await_resume() const {
  // An empty routine counts as ready, so it gets here without suspending.
  if (!child) throw std::logic_error("Awaited an empty routine");
  if (child.promise().error) std::rethrow_exception(child.promise().error);
}

namespace routine_detail {

void BeginWait(Routine::Handle h, Routine::Wait::Kind kind, double seconds, std::function<bool()> predicate) {
  auto& promise = h.promise();
  RoutineScheduler* scheduler = promise.scheduler;
  Routine::Wait wait;
  wait.kind = kind;
  wait.predicate = std::move(predicate);
  if (scheduler) {
    const Time& time = scheduler->GetTime();
    if (kind == Routine::Wait::Kind::Seconds) wait.until = time.time + seconds;
    if (kind == Routine::Wait::Kind::SecondsRealtime) wait.until = time.realtimeSinceStartup + seconds;
    // Must be the same counter that the scheduler's readiness test compares for this kind of wait.
    wait.since = kind == Routine::Wait::Kind::EndOfFrame ? scheduler->EndOfFramePasses() : scheduler->Frame();
  }
  promise.wait = std::move(wait);
}

}  // namespace routine_detail
}  // namespace platform

namespace platform {

Routine AfterSeconds(double seconds, std::function<void()> action) {
  co_await WaitForSeconds(seconds);
  action();
}

}  // namespace platform
