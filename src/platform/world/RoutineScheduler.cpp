#include "platform/world/RoutineScheduler.h"

#include <algorithm>

#include "platform/world/Guard.h"

namespace platform {
namespace {

// Time stamps add up frame by frame, so a wait of exactly 0.5 s may land a hair short of its
// target after 30 frames of 1/60 s; this keeps it in the frame where it belongs.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

struct RoutineScheduler::Task {
  RoutineId id = 0;
  Routine::Handle root;
  const void* ownerKey = nullptr;
  Lifetime::Watch owner;
  bool stopped = false;

  ~Task() {
    if (root) root.destroy();
  }
  bool Dead() const { return stopped || !root || root.done() || owner.expired(); }
  // Follows the child links to the coroutine that is suspended; resuming the root instead would
  // skip the routine it awaits.
  Routine::Handle Innermost() const {
    Routine::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    return h;
  }
};

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(const Lifetime& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  auto task = std::make_unique<Task>();
  task->id = nextId_++;
  task->root = handle;
  task->ownerKey = &owner;
  task->owner = owner.Watcher();
  handle.promise().scheduler = this;
  Task& ref = *task;
  // Stored before it first runs, so the routine can already be stopped during that part. The
  // reference stays good if the vector grows, as the vector holds pointers.
  tasks_.push_back(std::move(task));
  Resume(ref);
  return ref.Dead() ? 0 : ref.id;
}

void RoutineScheduler::Resume(Task& task) {
  // A count, not a flag: a running routine can start another, which nests this call.
  ++running_;
  task.Innermost().resume();
  --running_;
  // An error in a nested routine is rethrown in its parent, so one that nobody catches ends up in
  // the root's promise.
  if (task.root.done() && task.root.promise().error) {
    Guarded("a routine", [&] { std::rethrow_exception(task.root.promise().error); });
    task.root.promise().error = nullptr;
  }
}

bool RoutineScheduler::Stop(RoutineId id) {
  for (auto& task : tasks_) {
    if (task->id == id && !task->Dead()) {
      task->stopped = true;
      return true;
    }
  }
  return false;
}

void RoutineScheduler::StopAll(const Lifetime& owner) {
  for (auto& task : tasks_) {
    if (task->ownerKey == &owner) task->stopped = true;
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->id == id && !t->Dead(); });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->Dead(); }));
}

bool RoutineScheduler::Ready(const Task& task, bool endOfFrame) const {
  Routine::Wait& wait = task.Innermost().promise().wait;
  using Kind = Routine::Wait::Kind;
  // Say the pass count is 4 when the wait begins. The next end-of-frame pass raises it to 5 and
  // the wait is over; awaiting again inside that pass records 5 and holds until 6.
  if (endOfFrame) return wait.kind == Kind::EndOfFrame && wait.since < endOfFramePasses_;
  // A wait never ends in the frame it began in, even one of zero seconds.
  if (wait.kind == Kind::EndOfFrame || Frame() <= wait.since) return false;
  switch (wait.kind) {
    case Kind::None:
    case Kind::NextFrame:
      return true;
    case Kind::Seconds:
      return time_.time + kTimeEpsilon >= wait.until;
    case Kind::SecondsRealtime:
      return time_.realtimeSinceStartup + kTimeEpsilon >= wait.until;
    case Kind::Until:
      return !wait.predicate || wait.predicate();
    case Kind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::RunPass(bool endOfFrame) {
  Sweep();
  // Routines started during the pass have run their first part already; they wait for the next.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed because a resumed routine may start another, and the added task can move the
    // vector's storage, which would invalidate iterators.
    Task& task = *tasks_[i];
    if (task.Dead()) continue;
    bool ready = false;
    if (!Guarded("a routine's wait condition", [&] { ready = Ready(task, endOfFrame); })) {
      // A condition that throws ends its routine, so it isn't tried and logged again each frame.
      task.stopped = true;
      continue;
    }
    if (ready) Resume(task);
  }
  Sweep();
}

double RoutineScheduler::SecondsUntilDue(double none) const {
  double due = none;
  for (const auto& task : tasks_) {
    if (task->Dead()) continue;
    const Routine::Wait& wait = task->Innermost().promise().wait;
    using Kind = Routine::Wait::Kind;
    switch (wait.kind) {
      case Kind::Seconds:
        // Scaled time: stopped time never brings it nearer.
        if (time_.timeScale > 0.0) due = std::min(due, std::max(0.0, (wait.until - time_.time) / time_.timeScale));
        break;
      case Kind::SecondsRealtime:
        due = std::min(due, std::max(0.0, wait.until - time_.realtimeSinceStartup));
        break;
      case Kind::None:
      case Kind::NextFrame:
      case Kind::EndOfFrame:
      case Kind::Until:
        return 0.0;
    }
  }
  return due;
}

void RoutineScheduler::RunFramePass() { RunPass(false); }

void RoutineScheduler::RunEndOfFramePass() {
  ++endOfFramePasses_;
  inEndOfFramePass_ = true;
  RunPass(true);
  inEndOfFramePass_ = false;
}

void RoutineScheduler::Sweep() {
  // Destroying a coroutine that isn't suspended is undefined behaviour, so dead tasks stay listed
  // until a later sweep.
  if (running_ > 0) return;
  std::erase_if(tasks_, [](const auto& t) { return t->Dead(); });
}

void RoutineScheduler::Clear() {
  if (running_ > 0) {
    for (auto& task : tasks_) task->stopped = true;
    return;
  }
  tasks_.clear();
}

}  // namespace platform
