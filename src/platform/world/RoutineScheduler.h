#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Lifetime.h"
#include "platform/world/Routine.h"
#include "platform/world/Time.h"

namespace platform {

// Runs the routines of one world. The frame loop calls RunFramePass after the behaviours'
// Update and RunEndOfFramePass at the end of the frame. Stopping (or an owner that is gone)
// never resumes a routine again; its coroutine frame is destroyed at the next point where no
// routine is running.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. Returns 0 when it finished (or failed)
  // without waiting. An exception from the routine is logged, not thrown.
  RoutineId Start(const Lifetime& owner, Routine routine);
  // Returns false when no live routine has the id.
  bool Stop(RoutineId id);
  void StopAll(const Lifetime& owner);
  bool IsRunning(RoutineId id) const;
  // Routines not yet finished, stopped or orphaned.
  std::size_t Count() const;
  // Seconds of real time until a routine is due to go on: 0 when one waits for the next frame,
  // the end of a frame or a condition (which is tested each frame), else the nearest timed
  // wait's; `none` when nothing waits.
  double SecondsUntilDue(double none) const;

  void RunFramePass();
  void RunEndOfFramePass();
  // Destroys finished, stopped and orphaned routines; safe only while no routine runs.
  void Sweep();
  void Clear();

  // For the awaiters.
  const Time& GetTime() const { return time_; }
  std::uint64_t Frame() const { return static_cast<std::uint64_t>(time_.frameCount); }
  std::uint64_t EndOfFramePasses() const { return endOfFramePasses_; }
  bool InEndOfFramePass() const { return inEndOfFramePass_; }

 private:
  struct Task;
  bool Ready(const Task& task, bool endOfFrame) const;
  void Resume(Task& task);
  void RunPass(bool endOfFrame);

  const Time& time_;
  std::vector<std::unique_ptr<Task>> tasks_;
  RoutineId nextId_ = 1;
  std::uint64_t endOfFramePasses_ = 0;
  bool inEndOfFramePass_ = false;
  int running_ = 0;
};

}  // namespace platform
