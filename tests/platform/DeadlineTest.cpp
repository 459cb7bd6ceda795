/*
 * Checks how long a world says its host may sleep, and whether a host can tell that nothing drawn
 * has changed. The deadline tests queue a wait, a tween, posted work or a scene load, then read
 * SecondsUntilDue with a cap: 0 means run a frame now, the cap means nothing is nearer. The
 * revision test reads a process-wide count before and after a change, then repeats the change to
 * see whether the count stays still.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/Image.h"
#include "platform/scene/SceneRevision.h"
#include "platform/scene/Text.h"
#include "platform/world/Routine.h"
#include "platform/world/SceneManager.h"
#include "platform/world/World.h"

namespace platform {
namespace {

// Passed to SecondsUntilDue as the longest allowed sleep, in seconds. A case that expects this
// value therefore expects no deadline nearer than the cap.
constexpr double kMost = 0.25;

// A window at rest sleeps until the world has something due; what each kind of wait makes due.
TEST(DeadlineTest, TheNearestWaitSetsWhenTheNextFrameIsDue) {
  struct Case {
    const char* what;
    std::function<void(World&, Node&)> setUp;
    double due;
  };
  const Case cases[] = {
      {"nothing waits", [](World&, Node&) {}, kMost},
      {"a routine waits 0.1 s",
       [](World& w, Node& n) { w.StartRoutine(n, []() -> Routine { co_await WaitForSeconds(0.1); }()); }, 0.1},
      {"a routine waits 5 s: no later than the longest frame",
       [](World& w, Node& n) { w.StartRoutine(n, []() -> Routine { co_await WaitForSeconds(5.0); }()); }, kMost},
      {"a wait in scaled time runs at half speed",
       [](World& w, Node& n) {
         // The wait counts scaled seconds while the deadline is in real ones: 0.1 / 0.5 gives the
         // 0.2 expected below.
         w.GetTime().timeScale = 0.5;
         w.StartRoutine(n, []() -> Routine { co_await WaitForSeconds(0.1); }());
       },
       0.2},
      {"scaled time stopped", 
       [](World& w, Node& n) {
         // At scale 0 the scaled wait can't run out, so it must fall back to the cap and not yield
         // 0 or an infinite value.
         w.GetTime().timeScale = 0.0;
         w.StartRoutine(n, []() -> Routine { co_await WaitForSeconds(0.1); }());
       },
       kMost},
      {"a real-time wait", [](World& w, Node& n) { w.StartRoutine(n, []() -> Routine { co_await WaitForSecondsRealtime(0.05); }()); },
       0.05},
      {"a routine waits for the next frame",
       [](World& w, Node& n) { w.StartRoutine(n, []() -> Routine { co_await NextFrame(); }()); }, 0.0},
      {"a running tween", [](World& w, Node& n) { w.Tweens().Move(n, {10.0f, 0.0f, 0.0f}, 1.0); }, 0.0},
      {"work handed over from another thread", [](World& w, Node&) { w.GetDispatcher().Post([] {}); }, 0.0},
  };
  for (const auto& c : cases) {
    // A fresh world for each case, or a wait left by one case would set the deadline of the next.
    World world;
    Node& node = *world.Root().CreateChild("n");
    c.setUp(world, node);
    EXPECT_NEAR(world.SecondsUntilDue(kMost), c.due, 1e-6) << c.what;
  }
}

TEST(DeadlineTest, AFinishedWaitIsDueNoMore) {
  World world;
  Node& node = *world.Root().CreateChild("n");
  world.StartRoutine(node, []() -> Routine { co_await WaitForSeconds(0.1); }());
  // Runs past the 0.1 s wait, so the routine resumes and ends; a leftover deadline in the past
  // would show here as less than the cap.
  world.Advance(0.2);
  EXPECT_DOUBLE_EQ(world.SecondsUntilDue(kMost), kMost);
}

TEST(DeadlineTest, PostingWorkWakesTheLoop) {
  World world;
  int wakes = 0;
  world.GetDispatcher().SetWake([&] { ++wakes; });
  world.GetDispatcher().Post([] {});
  world.GetDispatcher().Post([] {});
  EXPECT_EQ(wakes, 2);
  // An empty function takes the wake away; the Post after it must still be accepted and must not
  // call the old lambda.
  world.GetDispatcher().SetWake({});
  world.GetDispatcher().Post([] {});
  EXPECT_EQ(wakes, 2);
}

// The scene loader runs at the end of frames only while a load waits, so an idle one keeps no
// frame loop awake; a load asked for later still takes its first step in the same frame.
TEST(DeadlineTest, AnIdleSceneLoaderIsDueForNothing) {
  World world;
  SceneManager& scenes = SceneManager::Create(world);
  int steps = 0;
  scenes.Register("Stage", {{[&] { ++steps; }}, {}, {}});
  // Lets frames pass with a scene registered but none asked for, so the next check sees a loader
  // that has had its chance to go idle.
  world.Advance(0.1);
  EXPECT_DOUBLE_EQ(world.SecondsUntilDue(kMost), kMost);
  scenes.LoadSceneAsync("Stage");
  EXPECT_DOUBLE_EQ(world.SecondsUntilDue(kMost), 0.0);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(steps, 1);
  world.Advance(0.1);
  EXPECT_EQ(scenes.ActiveScene(), "Stage");
  EXPECT_DOUBLE_EQ(world.SecondsUntilDue(kMost), kMost);
}

// The count a host compares to skip a scene walk: every change of a drawn value moves it, and
// setting a value it already has does not.
TEST(SceneRevisionTest, ChangesMoveTheCountAndRepeatsDoNot) {
  World world;
  Node& node = *world.Root().CreateChild("n");
  auto* text = node.AddComponent<Text>("a");
  auto* image = world.Root().CreateChild("i")->AddComponent<Image>("s");
  struct Case {
    const char* what;
    std::function<void()> change;
    // True skips the second half of the loop, which expects a repeated call to leave the count
    // alone.
    bool sameAgainCounts;  // tree changes and registrations count every call
  };
  // The cases run in order on the same nodes, so each must set a value that differs from what
  // earlier cases left. The node stays inactive after the "active" case, and changes to its text
  // must still count.
  const Case cases[] = {
      {"position", [&] { node.SetLocalPosition(1, 2); }, false},
      {"world position", [&] { node.SetWorldPosition({5, 5, 0}); }, false},
      {"scale", [&] { node.SetLocalScale(2.0f); }, false},
      {"size", [&] { node.SetSize(10, 10); }, false},
      {"colour", [&] { node.SetColor({1, 0, 0, 1}); }, false},
      {"alpha", [&] { node.SetAlpha(0.5f); }, false},
      {"active", [&] { node.SetActive(false); }, false},
      {"a text", [&] { text->SetString("b"); }, false},
      {"a font size", [&] { text->SetFontSize(12); }, false},
      {"a sprite", [&] { image->SetSprite("t"); }, false},
      {"a rotation", [&] { image->SetRotation(10); }, false},
      {"a drawable's colour", [&] { image->SetColor({0, 1, 0, 1}); }, false},
      {"a sibling order", [&] { node.SetAsLastSibling(); }, true},
      {"a new child", [&] { node.CreateChild("c"); }, true},
      {"a sprite registered", [&] { world.Sprites().Register("s", VectorSprite{}); }, true},
      {"the screen size", [&] { world.SetScreenSize(800, 600); }, true},
  };
  for (const auto& c : cases) {
    // Only a difference is checked, not its size: one change may move the count by more than one.
    const auto before = SceneRevision::Now();
    c.change();
    EXPECT_NE(SceneRevision::Now(), before) << c.what;
    if (c.sameAgainCounts) continue;
    const auto after = SceneRevision::Now();
    c.change();
    EXPECT_EQ(SceneRevision::Now(), after) << c.what << " set again to the same value";
  }
}

}  // namespace
}  // namespace platform
