/*
 * Drives a world through frames and checks what runs in them, in which order and with which times.
 * Most tests put a Probe or Thrower on a node, call Advance, RunFrame or Tick, and read the
 * counters afterwards. Advance splits its time into frames of 1/60 s, RunFrame makes one frame of
 * the given length, and Tick takes the length from the world's clock. The canvas tests at the end
 * run no frames: they set a screen size and check the scale and the coordinates that follow from
 * it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/world/Behaviour.h"
#include "platform/world/World.h"

namespace platform {
namespace {

// Counts the calls the world makes and can be told to throw or to change the scene.
class Probe : public Behaviour {
 public:
  void Awake() override { log.push_back("Awake"); }
  void Start() override { log.push_back("Start"); }
  void Update() override {
    ++updates;
    // Called after the count has gone up, so an update is counted whatever the callback does to
    // the scene.
    if (onUpdate) onUpdate(*this);
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDestroy() override {
    log.push_back("OnDestroy");
    if (destroyed) ++*destroyed;
  }

  std::vector<std::string> log;
  int updates = 0;
  int fixedUpdates = 0;
  // Points to a counter owned by the test, since the probe's own log is gone once the probe is
  // destroyed. It must outlive the world, and null means nobody counts.
  int* destroyed = nullptr;
  std::function<void(Probe&)> onUpdate;
};

TEST(FrameLoopTest, OneSecondAtSixtyFramesRunsSixtyUpdatesAndFiftyFixedSteps) {
  World world;
  auto* probe = world.Root().CreateChild("p")->AddComponent<Probe>();
  // Sixty frames of 1/60 s make one second, and fifty fixed steps in the same second make each
  // step 0.02 s. Fixed steps thus don't match frames one to one.
  world.Advance(1.0);
  EXPECT_EQ(probe->updates, 60);
  EXPECT_EQ(probe->fixedUpdates, 50);
  EXPECT_EQ(world.GetTime().frameCount, 60);
  EXPECT_NEAR(world.GetTime().time, 1.0, 1e-9);
  EXPECT_NEAR(world.GetTime().realtimeSinceStartup, 1.0, 1e-9);
}

// A behaviour without a FixedUpdate of its own.
class UpdateOnly : public Behaviour {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

// A long frame runs each of its fixed steps for the behaviours that have a FixedUpdate, beside
// others that have none; one added later gets the steps of its first frame.
TEST(FrameLoopTest, ALongFrameRunsEveryFixedStepOfTheBehavioursThatHaveOne) {
  World world;
  Probe* probe = world.Root().CreateChild("probe")->AddComponent<Probe>();
  UpdateOnly* plain = world.Root().CreateChild("plain")->AddComponent<UpdateOnly>();
  world.RunFrame(0.25);
  // Twelve steps of 0.02 s take 0.24 s; a thirteenth would need 0.26 s, more than this frame has.
  EXPECT_EQ(probe->fixedUpdates, 12);
  EXPECT_EQ(plain->updates, 1);
  // Added between frames, so it has had Awake but no Start; the next frame must give it Start and
  // all twelve steps.
  Probe* late = world.Root().CreateChild("late")->AddComponent<Probe>();
  world.RunFrame(0.25);
  EXPECT_EQ(probe->fixedUpdates, 24);
  EXPECT_EQ(late->fixedUpdates, 12);
  EXPECT_EQ(late->log, (std::vector<std::string>{"Awake", "Start"}));
  EXPECT_EQ(plain->updates, 2);
}

TEST(FrameLoopTest, AwakeAtOnceStartBeforeTheFirstUpdate) {
  World world;
  auto* probe = world.Root().CreateChild("p")->AddComponent<Probe>();
  // Checked before any frame runs: on an active node, AddComponent has called Awake by the time it
  // returns.
  EXPECT_EQ(probe->log, (std::vector<std::string>{"Awake"}));
  probe->onUpdate = [](Probe& p) { p.log.push_back("Update"); };
  // Two frames, which shows that Start comes once and not before each Update.
  world.Advance(2.0 / 60.0);
  EXPECT_EQ(probe->log, (std::vector<std::string>{"Awake", "Start", "Update", "Update"}));
}

TEST(FrameLoopTest, InactiveNodesAndDisabledBehavioursDontRun) {
  World world;
  Node* parent = world.Root().CreateChild("parent");
  auto* probe = parent->CreateChild("child")->AddComponent<Probe>();
  auto* disabled = world.Root().CreateChild("other")->AddComponent<Probe>();
  disabled->SetEnabled(false);
  // Only the parent is switched off; the child's own flag is untouched, yet its probe must not
  // run.
  parent->SetActive(false);
  world.Advance(0.1);
  EXPECT_EQ(probe->updates, 0);
  EXPECT_EQ(disabled->updates, 0);
  parent->SetActive(true);
  world.Advance(0.1);
  // 0.1 s is six frames of 1/60 s. The frames missed while inactive are not made up, or the count
  // would be 12.
  EXPECT_EQ(probe->updates, 6);
}

TEST(FrameLoopTest, AwakeWaitsUntilTheNodeIsFirstActive) {
  World world;
  Node* node = world.Root().CreateChild("n");
  node->SetActive(false);
  auto* probe = node->AddComponent<Probe>();
  EXPECT_TRUE(probe->log.empty());
  // A whole frame passes to show that the world's loop doesn't wake the behaviour of an inactive
  // node either.
  world.Advance(1.0 / 60.0);
  EXPECT_TRUE(probe->log.empty());
  node->SetActive(true);
  world.Advance(1.0 / 60.0);
  EXPECT_EQ(probe->log, (std::vector<std::string>{"Awake", "Start"}));
}

TEST(FrameLoopTest, TimeScaleScalesDeltaButNotUnscaledOrRealtime) {
  World world;
  world.GetTime().timeScale = 0.5;
  world.Advance(1.0);
  // Each frame adds 0.5 / 60 s of scaled time, so sixty of them bring time to 0.5 while the
  // real-time clock reaches 1.0.
  EXPECT_NEAR(world.GetTime().deltaTime, 0.5 / 60.0, 1e-12);
  EXPECT_NEAR(world.GetTime().unscaledDeltaTime, 1.0 / 60.0, 1e-12);
  EXPECT_NEAR(world.GetTime().time, 0.5, 1e-9);
  EXPECT_NEAR(world.GetTime().realtimeSinceStartup, 1.0, 1e-9);
}

TEST(FrameLoopTest, DestroyingDuringUpdateIsDeferredToTheEndOfTheFrame) {
  World world;
  int destroyed = 0;
  Node* victim = world.Root().CreateChild("victim");
  auto* victimProbe = victim->AddComponent<Probe>();
  victimProbe->destroyed = &destroyed;
  // The killer comes first in tree order, so the victim is still in this frame's list.
  world.Root().CreateChild("killer")->SetSiblingIndex(0);
  auto* killer = world.Root().FindChild("killer")->AddComponent<Probe>();
  killer->onUpdate = [&](Probe&) {
    // The killer updates again in the second frame, when the victim is gone; without this check it
    // would use a null node and add another "late".
    if (Node* v = world.Root().FindChild("victim")) {
      v->Destroy();
      EXPECT_EQ(world.Root().FindChild("victim"), v);  // still there until the frame ends
      // A new node made mid-frame starts in the next one.
      world.Root().CreateChild("late")->AddComponent<Probe>();
    }
  };
  world.Advance(1.0 / 60.0);
  // The same lookup succeeded inside the update, so the removal happened between that callback and
  // the end of the frame.
  EXPECT_EQ(world.Root().FindChild("victim"), nullptr);
  EXPECT_EQ(destroyed, 1);
  auto* late = world.Root().FindChild("late")->GetComponent<Probe>();
  // The late probe was made during the first frame, so its first update belongs to the second.
  EXPECT_EQ(late->updates, 0);
  world.Advance(1.0 / 60.0);
  EXPECT_EQ(late->updates, 1);
}

TEST(FrameLoopTest, DestroyingOutsideAFrameIsImmediateAndRunsOnDestroyOnTheSubtree) {
  World world;
  int destroyed = 0;
  Node* parent = world.Root().CreateChild("parent");
  parent->AddComponent<Probe>()->destroyed = &destroyed;
  parent->CreateChild("child")->AddComponent<Probe>()->destroyed = &destroyed;
  // No frame is running, so the checks below need no Advance: both the parent's and the child's
  // probe have already counted their OnDestroy.
  parent->Destroy();
  EXPECT_EQ(world.Root().ChildCount(), 0u);
  EXPECT_EQ(destroyed, 2);
}

// Throws from the one callback it is told to, every time.
class Thrower : public Behaviour {
 public:
  explicit Thrower(std::string where) : where_(std::move(where)) {}
  void Start() override { Maybe("Start"); }
  void Update() override {
    // Counted before the throw, so the test can tell that a failing Update was called again.
    ++updates;
    Maybe("Update");
  }
  void FixedUpdate() override { Maybe("FixedUpdate"); }
  int updates = 0;

 private:
  // Each callback passes its own name, and only the one equal to where_ throws. The message starts
  // with that name, such as "Start failed on purpose", so a test can tell which callback failed.
  void Maybe(const char* here) {
    if (where_ == here) throw std::runtime_error(where_ + " failed on purpose");
  }
  std::string where_;
};

TEST(FrameLoopTest, AnExceptionIsLoggedWithItsMessageAndTheGameGoesOn) {
  for (const char* where : {"Start", "Update", "FixedUpdate"}) {
    World world;
    LogCapture capture;
    // The failing node comes before the healthy one, so an exception that ended the frame's walk
    // would cost the healthy probe its updates.
    world.Root().CreateChild("failing")->AddComponent<Thrower>(where);
    auto* healthy = world.Root().CreateChild("healthy")->AddComponent<Probe>();
    world.Advance(0.1);
    EXPECT_TRUE(capture.Contains(std::string(where) + " failed on purpose", LogLevel::Error)) << where;
    EXPECT_TRUE(capture.Contains("failing", LogLevel::Error)) << "the line names the node";
    EXPECT_EQ(healthy->updates, 6) << where;  // the others ran in every frame
  }
}

TEST(FrameLoopTest, AThrowingUpdateIsCalledAgainNextFrame) {
  World world;
  LogCapture capture;
  auto* failing = world.Root().CreateChild("failing")->AddComponent<Thrower>("Update");
  // Three frames and three calls: a throw neither disables the behaviour nor removes it from the
  // loop.
  world.Advance(3.0 / 60.0);
  EXPECT_EQ(failing->updates, 3);
}

TEST(FrameLoopTest, DispatcherWorkFromAnotherThreadRunsOnTheFrameLoop) {
  World world;
  int ran = 0;
  std::thread::id ranOn;
  std::thread worker([&] {
    world.GetDispatcher().Post([&] {
      ++ran;
      ranOn = std::this_thread::get_id();
    });
    // Posted after the counting job, so its failure has to be caught and logged by the loop when
    // the queue is run.
    world.GetDispatcher().Post([] { throw std::runtime_error("posted work failed"); });
  });
  // Joining first makes it certain that both jobs are queued, and lets this thread read ran
  // without a race. That ran is still 0 shows that Post doesn't run the work on the caller's
  // thread.
  worker.join();
  EXPECT_EQ(ran, 0);
  LogCapture capture;
  world.Advance(1.0 / 60.0);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(capture.Contains("posted work failed", LogLevel::Error));
}

TEST(FrameLoopTest, TickTakesItsDeltaFromTheClockAndCapsStalls) {
  auto clock = std::make_unique<VirtualClock>();
  // Kept to move the clock after the world has taken ownership of it; valid only as long as the
  // world lives.
  VirtualClock* c = clock.get();
  World world(std::move(clock));
  // The first tick has no earlier one to measure from, so its delta is 0 and it only sets the
  // starting point.
  world.Tick();
  EXPECT_EQ(world.GetTime().deltaTime, 0.0);
  c->Advance(0.05);
  world.Tick();
  EXPECT_NEAR(world.GetTime().deltaTime, 0.05, 1e-12);
  // A stall of 10 s must reach the game as one frame of MaxDeltaTime, not as ten seconds to catch
  // up on.
  c->Advance(10.0);
  world.Tick();
  EXPECT_NEAR(world.GetTime().deltaTime, world.MaxDeltaTime(), 1e-12);
}

TEST(CanvasTest, ScaleMatchesWidthInPortraitAndHeightInLandscape) {
  World world;
  // Portrait matches the width: 720 / 1440 gives 0.5, and the height becomes 1600 / 0.5 = 3200
  // units.
  world.SetScreenSize(720, 1600);
  EXPECT_EQ(world.GetOrientation(), Orientation::Portrait);
  EXPECT_FLOAT_EQ(world.CanvasScale(), 0.5f);
  EXPECT_FLOAT_EQ(world.CanvasSize().y, 3200.0f);
  // Landscape at 16:9 matches the height: 1080 / 1440 gives 0.75, and the width becomes 1920 /
  // 0.75 = 2560 units.
  world.SetScreenSize(1920, 1080);
  EXPECT_EQ(world.GetOrientation(), Orientation::Landscape);
  EXPECT_FLOAT_EQ(world.CanvasScale(), 0.75f);
  EXPECT_FLOAT_EQ(world.Root().Size().x, 2560.0f);
}

TEST(CanvasTest, ALandscapeWindowNarrowerThan16By9MatchesTheWidthAndGrowsTaller) {
  struct Case {
    int width, height;
    Vec2 canvas;
  };
  // The smaller of width / 2560 and height / 1440 is the scale. For 1024x768 that is 0.4 from the
  // width, so the canvas is 768 / 0.4 = 1920 high; 2560x1080 takes 0.75 from the height and grows
  // wider to 3413.33.
  for (const Case& c : {Case{1280, 800, {2560, 1600}}, Case{1024, 768, {2560, 1920}}, Case{2560, 1080, {3413.33f, 1440}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    World world;
    world.SetScreenSize(c.width, c.height);
    EXPECT_NEAR(world.CanvasSize().x, c.canvas.x, 0.01f);
    EXPECT_NEAR(world.CanvasSize().y, c.canvas.y, 0.01f);
    // The corners of the window are the corners of the canvas.
    EXPECT_NEAR(world.CanvasToScreen({-c.canvas.x / 2, c.canvas.y / 2}).x, 0.0f, 0.01f);
    EXPECT_NEAR(world.CanvasToScreen({-c.canvas.x / 2, c.canvas.y / 2}).y, 0.0f, 0.01f);
  }
}

TEST(CanvasTest, ScreenAndCanvasCoordinatesRoundTrip) {
  World world;
  world.SetScreenSize(720, 1280);  // scale 0.5
  EXPECT_EQ(world.ScreenToCanvas({360, 640}), (Vec2{0, 0}));
  EXPECT_EQ(world.ScreenToCanvas({0, 0}), (Vec2{-720, 1280}));  // top-left: y up
  // From the screen's centre (360, 640): x is 360 + 100 * 0.5 = 410, and y is 640 + 200 * 0.5 =
  // 740, since canvas y runs up and screen y down.
  EXPECT_EQ(world.CanvasToScreen({100, -200}), (Vec2{410, 740}));
}

}  // namespace
}  // namespace platform
