/*
 * Drives coroutines through a world frame by frame and checks when each kind of wait resumes, who
 * may cancel a routine and where its exceptions go. StartRoutine ties a Routine to an owner and
 * runs it to its first wait, and Advance then steps the frames that resume it. Most tests record
 * frame numbers or a trace and compare them with exact values. Lambdas and locals that a routine
 * refers to must outlive its last resume.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/world/Behaviour.h"
#include "platform/world/World.h"

namespace platform {
namespace {

// `world` must exist before `owner` is made from it.
class RoutineFixture : public ::testing::Test {
 protected:
  World world;
  Node& owner = *world.Root().CreateChild("owner");
  std::vector<std::string> trace;
  std::int64_t Frame() const { return world.GetTime().frameCount; }
};

// The references are kept in the coroutine's frame, so what they refer to must still exist when
// the wait ends.
Routine WaitThenMark(double seconds, std::int64_t& resumedAt, double& timeAt, const World& world) {
  co_await WaitForSeconds(seconds);
  resumedAt = world.GetTime().frameCount;
  timeAt = world.GetTime().time;
}

TEST_F(RoutineFixture, AWaitResumesInTheFirstFrameAtOrAfterItsTime) {
  struct Case {
    double step;
    double wait;
    std::int64_t frame;
  };
  // Steps of 0.3 s reach 0.3 and then 0.6, so a wait of 0.5 ends in frame 2; steps of 0.25 hit 0.5
  // exactly in frame 2. A wait of zero still yields until frame 1.
  for (const Case c : {Case{1.0 / 60.0, 0.5, 30}, Case{0.3, 0.5, 2}, Case{0.25, 0.5, 2}, Case{0.1, 0.0, 1}}) {
    // A new world per case starts the frame count and the clock at zero again.
    World w;
    w.SetFrameStep(c.step);
    Node& n = *w.Root().CreateChild("n");
    std::int64_t resumedAt = -1;
    double timeAt = -1;
    w.StartRoutine(n, WaitThenMark(c.wait, resumedAt, timeAt, w));
    w.Advance(2.0);
    EXPECT_EQ(resumedAt, c.frame) << "step " << c.step << " wait " << c.wait;
    // The small slack absorbs rounding from adding up many frame steps.
    EXPECT_GE(timeAt + 1e-9, c.wait);
  }
}

TEST_F(RoutineFixture, ItRunsAtOnceUpToItsFirstWait) {
  // Captures live in the lambda object, not in the coroutine's frame. The lambda is therefore a
  // named local that lasts until the frames have run; a temporary would leave the routine with
  // dangling captures.
  auto routine = [&]() -> Routine {
    trace.push_back("begin");
    co_await NextFrame();
    trace.push_back("frame " + std::to_string(Frame()));
    co_await NextFrame();
    trace.push_back("frame " + std::to_string(Frame()));
  };
  world.StartRoutine(owner, routine());
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
  world.Advance(3.0 / 60.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"begin", "frame 1", "frame 2"}));
}

TEST_F(RoutineFixture, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
  bool scaledDone = false;
  bool realtimeDone = false;
  auto body1 = [&]() -> Routine {
    co_await WaitForSeconds(0.5);
    scaledDone = true;
  };
  world.StartRoutine(owner, body1());
  auto body2 = [&]() -> Routine {
    co_await WaitForSecondsRealtime(0.5);
    realtimeDone = true;
  };
  world.StartRoutine(owner, body2());
  world.GetTime().timeScale = 0.0;
  world.Advance(1.0);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realtimeDone);
  // No scaled time has passed so far, so the first routine still needs its full 0.5 s from here.
  world.GetTime().timeScale = 1.0;
  world.Advance(0.5);
  EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineFixture, WaitUntilChecksEveryFrame) {
  int counter = 0;
  std::int64_t doneAt = -1;
  auto body3 = [&]() -> Routine {
    // The condition is first tested in frame 1, not when the wait begins, and not again once it is
    // true. A test at the start would finish in frame 2 instead of 3.
    co_await WaitUntil([&] { return ++counter >= 3; });
    doneAt = Frame();
  };
  world.StartRoutine(owner, body3());
  world.Advance(5.0 / 60.0);
  EXPECT_EQ(doneAt, 3);
  EXPECT_EQ(counter, 3);
}

TEST_F(RoutineFixture, EndOfFrameResumesAfterTheFramesRoutinesAndTweens) {
  auto body4 = [&]() -> Routine {
    co_await NextFrame();
    trace.push_back("next " + std::to_string(Frame()));
    co_await EndOfFrame();
    trace.push_back("end " + std::to_string(Frame()));
    // Already at the end of frame 1, so this wait means the end of the next frame and not the same
    // one again.
    co_await EndOfFrame();
    trace.push_back("end " + std::to_string(Frame()));
  };
  world.StartRoutine(owner, body4());
  world.Advance(3.0 / 60.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"next 1", "end 1", "end 2"}));
}

TEST_F(RoutineFixture, ADestroyedOwnerNeverResumesItsRoutine) {
  Node* temporary = world.Root().CreateChild("temporary");
  bool resumed = false;
  bool frameDestroyed = false;
  struct Guard {
    bool* flag;
    // The guard sits in the coroutine's frame, so its destructor reports that the frame was
    // destroyed even though the body never finished.
    ~Guard() { *flag = true; }
  };
  auto body = [&]() -> Routine {
    Guard guard{&frameDestroyed};
    co_await WaitForSeconds(0.1);
    resumed = true;
  };
  world.StartRoutine(*temporary, body());
  world.Advance(1.0 / 60.0);
  // The routine is still waiting for 0.1 s to pass. The following second would have resumed it
  // many times over the limit.
  temporary->Destroy();
  world.Advance(1.0);
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(frameDestroyed);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineFixture, DestroyingItsBehaviourCancelsIt) {
  struct Blinker : Behaviour {
    int blinks = 0;
    void Start() override {
      // The lambda captures nothing and takes the behaviour as a parameter, because the lambda
      // object is gone after this statement while the routine goes on. The reference stays good
      // only as long as the behaviour, so removing the component has to cancel the routine.
      StartRoutine([](Blinker& self) -> Routine {
        for (;;) {
          co_await NextFrame();
          ++self.blinks;
        }
      }(*this));
    }
  };
  auto* blinker = owner.AddComponent<Blinker>();
  world.Advance(3.0 / 60.0);
  // Start runs in frame 1 and the first wait resumes in frame 2, so three frames give two blinks.
  EXPECT_EQ(blinker->blinks, 2);
  owner.RemoveComponent(blinker);
  world.Advance(3.0 / 60.0);  // the sanitizer build catches a resume into freed memory
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineFixture, StopRoutineAndStopAll) {
  int a = 0;
  int b = 0;
  auto counter = [](int& n) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++n;
    }
  };
  const RoutineId idA = world.StartRoutine(owner, counter(a));
  world.StartRoutine(owner, counter(b));
  world.Advance(2.0 / 60.0);
  EXPECT_TRUE(world.StopRoutine(idA));
  // The id is no longer running, so a second stop reports false and does nothing.
  EXPECT_FALSE(world.StopRoutine(idA));
  world.Advance(2.0 / 60.0);
  EXPECT_EQ(a, 2);
  // Stopping one routine leaves its sibling under the same owner running: two frames before the
  // stop and two after.
  EXPECT_EQ(b, 4);
  world.StopAllRoutines(owner);
  world.Advance(2.0 / 60.0);
  EXPECT_EQ(b, 4);
}

TEST_F(RoutineFixture, ARoutineCanStopItselfAndNeverResumes) {
  int steps = 0;
  RoutineId self = 0;
  auto body5 = [&]() -> Routine {
    for (;;) {
      co_await NextFrame();
      // The call comes from inside the running routine, whose frame may not be destroyed until it
      // is suspended. The body goes on to the next co_await and is not resumed from there.
      if (++steps == 2) world.StopRoutine(self);
    }
  };
  // The id is assigned after the first part of the body has run. That is early enough, since the
  // body reads it in frame 2.
  self = world.StartRoutine(owner, body5());
  world.Advance(5.0 / 60.0);
  EXPECT_EQ(steps, 2);
}

Routine Inner(std::vector<std::string>& trace, const World& world) {
  trace.push_back("inner start");
  co_await NextFrame();
  trace.push_back("inner end " + std::to_string(world.GetTime().frameCount));
}

TEST_F(RoutineFixture, AwaitingAnotherRoutineRunsItToItsEnd) {
  auto body6 = [&]() -> Routine {
    co_await Inner(trace, world);
    trace.push_back("outer after " + std::to_string(Frame()));
    co_await NextFrame();
    trace.push_back("outer end " + std::to_string(Frame()));
  };
  world.StartRoutine(owner, body6());
  world.Advance(3.0 / 60.0);
  // The inner routine starts at once, and the outer one continues in the same frame in which the
  // inner one ends, without losing a frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"inner start", "inner end 1", "outer after 1", "outer end 2"}));
}

TEST_F(RoutineFixture, ANestedRoutinesExceptionReachesTheAwaitingOne) {
  std::string caught;
  auto body7 = [&]() -> Routine {
    try {
      // The exception is thrown in frame 1, long after StartRoutine returned, and comes out of
      // this co_await into the surrounding try.
      co_await []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("inner failed");
      }();
    } catch (const std::exception& e) {
      caught = e.what();
    }
  };
  world.StartRoutine(owner, body7());
  world.Advance(2.0 / 60.0);
  EXPECT_EQ(caught, "inner failed");
}

TEST_F(RoutineFixture, AnUncaughtExceptionIsLoggedAndEndsOnlyThatRoutine) {
  LogCapture capture;
  int other = 0;
  auto body8 = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("routine failed on purpose");
  };
  world.StartRoutine(owner, body8());
  auto body9 = [&]() -> Routine {
    for (;;) {
      co_await NextFrame();
      ++other;
    }
  };
  world.StartRoutine(owner, body9());
  world.Advance(3.0 / 60.0);
  EXPECT_TRUE(capture.Contains("routine failed on purpose", LogLevel::Error));
  EXPECT_EQ(other, 3);
  // The failed routine is gone and the endless one remains, having run in all three frames.
  EXPECT_EQ(world.Routines().Count(), 1u);
}

TEST_F(RoutineFixture, AnExceptionBeforeTheFirstWaitIsLoggedNotThrown) {
  LogCapture capture;
  // Starts at a nonzero value so that the 0 checked below must come from StartRoutine, which
  // reports that nothing is running.
  RoutineId id = 1;
  auto body = []() -> Routine {
    throw std::runtime_error("failed at once");
    // Never reached, but its presence makes the lambda a coroutine. Without it the throw would
    // leave the call to body() itself and not pass through StartRoutine.
    co_return;
  };
  EXPECT_NO_THROW(id = world.StartRoutine(owner, body()));
  EXPECT_EQ(id, 0u);
  EXPECT_TRUE(capture.Contains("failed at once", LogLevel::Error));
}

}  // namespace
}  // namespace platform
