/*
 * Checks the code that moves things over time: the easing curves, the tweens a World runs on its
 * nodes, and the SmoothDamp spring. Tweens are started through world.Tweens() and then carried
 * forward by world.Advance with chosen seconds, so no real clock is involved and positions can be
 * worked out beforehand. SmoothDamp stands apart from the World: the caller keeps the velocity and
 * passes it in again at each step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Log.h"
#include "platform/world/Easing.h"
#include "platform/world/SmoothDamp.h"
#include "platform/world/World.h"

namespace platform {
namespace {

TEST(EasingTest, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked values: InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and OutCubic at 0.25 is 1 - 0.75^3 =
  // 0.578125. OutBack may pass 1 on its way but ends on it. The last two rows show that times
  // outside 0 to 1 are clamped.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCubic, 0.25f, 0.578125f},
      {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 1.0f, 1.0f},
      {Ease::InBack, 0.0f, 0.0f},      {Ease::OutQuad, 2.0f, 1.0f},       {Ease::OutQuad, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << "ease " << static_cast<int>(c.ease) << " t " << c.t;
  }
}

// Gives each test a new world with one node. The node is reached through the world, so world has
// to be declared first.
class TweenTest : public ::testing::Test {
 protected:
  World world;
  Node& node = *world.Root().CreateChild("card");
};

TEST_F(TweenTest, MoveFollowsTheEasingAndEndsExactlyOnTarget) {
  node.SetLocalPosition({0, 0, 0});
  int completed = 0;
  world.Tweens().Move(node, {200, -100, 0}, 1.0, Ease::OutQuad).OnComplete([&] { ++completed; });
  world.Advance(0.5);
  // Half way, OutQuad has covered 0.75 of the distance: 200 * 0.75 = 150 and -100 * 0.75 = -75.
  EXPECT_NEAR(node.LocalPosition().x, 150.0f, 1e-3f);
  EXPECT_NEAR(node.LocalPosition().y, -75.0f, 1e-3f);
  EXPECT_EQ(completed, 0);
  world.Advance(0.5);
  // Compared exactly: the last step must land on the target itself, without a rounding error left
  // over.
  EXPECT_EQ(node.LocalPosition(), (Vec3{200, -100, 0}));
  EXPECT_EQ(completed, 1);
  world.Advance(0.5);
  // Time going on after the end must not run the callback again, and the finished tween is gone
  // from the list.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(world.Tweens().Count(), 0u);
}

TEST_F(TweenTest, ScaleAndFadeFromTheirCurrentValues) {
  node.SetLocalScale(1.0f);
  node.SetAlpha(1.0f);
  world.Tweens().Scale(node, {2, 2}, 1.0, Ease::OutBack);
  world.Tweens().Fade(node, 0.0f, 0.5, Ease::Linear);
  world.Advance(0.25);
  EXPECT_NEAR(node.Alpha(), 0.5f, 1e-4f);
  world.Advance(0.25);
  // OutBack at half time is 1.0876975, so a scale going from 1 to 2 stands at 1 + 1.0876975.
  EXPECT_NEAR(node.LocalScale().x, 2.0876975f, 1e-4f);  // out-back overshoots mid-way
  EXPECT_EQ(node.Alpha(), 0.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  int completed = 0;
  TweenHandle a = world.Tweens().Move(node, {100, 0, 0}, 1.0, Ease::Linear).OnComplete([&] { ++completed; });
  world.Advance(0.5);
  a.Kill();
  // Long enough to have finished the move, had it not been killed at 50.
  world.Advance(1.0);
  EXPECT_NEAR(node.LocalPosition().x, 50.0f, 1e-3f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(a.IsActive());

  TweenHandle b = world.Tweens().Fade(node, 0.2f, 1.0).OnComplete([&] { ++completed; });
  // With true the node takes the end value at once and the callback runs, although no time has
  // passed.
  b.Kill(true);
  EXPECT_EQ(node.Alpha(), 0.2f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ATweenDiesWithItsNodeWithoutItsCallback) {
  int completed = 0;
  world.Tweens().Move(node, {100, 0, 0}, 0.5).OnComplete([&] { ++completed; });
  world.Advance(0.1);
  // Destroyed with the move still under way; the next Advance must neither touch the node nor call
  // back, and must drop the tween.
  node.Destroy();
  world.Advance(1.0);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(world.Tweens().Count(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensOnly) {
  world.GetTime().timeScale = 0.0;
  world.Tweens().Move(node, {100, 0, 0}, 1.0, Ease::Linear);
  Node& other = *world.Root().CreateChild("other");
  // SetUnscaled makes the tween follow the time given to Advance and ignore timeScale, so it gets
  // half way while the other stands still.
  world.Tweens().Move(other, {100, 0, 0}, 1.0, Ease::Linear).SetUnscaled();
  world.Advance(0.5);
  EXPECT_EQ(node.LocalPosition().x, 0.0f);
  EXPECT_NEAR(other.LocalPosition().x, 50.0f, 1e-3f);
}

TEST_F(TweenTest, DelayPostponesTheStart) {
  world.Tweens().Move(node, {100, 0, 0}, 1.0, Ease::Linear).SetDelay(0.5);
  world.Advance(0.5);
  EXPECT_EQ(node.LocalPosition().x, 0.0f);
  world.Advance(0.5);
  // One second in all, less the delay of 0.5, leaves half of the move done.
  EXPECT_NEAR(node.LocalPosition().x, 50.0f, 1e-3f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndOtherTweensGoOn) {
  LogCapture capture;
  Node& other = *world.Root().CreateChild("other");
  world.Tweens().Move(node, {10, 0, 0}, 0.1).OnComplete([] { throw std::runtime_error("callback failed"); });
  world.Tweens().Move(other, {10, 0, 0}, 0.5, Ease::Linear);
  // Both tweens end within this one step, so the exception of the first must be caught inside
  // Advance for the second to arrive.
  world.Advance(0.5);
  EXPECT_TRUE(capture.Contains("callback failed", LogLevel::Error));
  EXPECT_EQ(other.LocalPosition().x, 10.0f);
}

// Expected values worked out by hand from the spring formula with smoothTime 1, dt 0.1:
// omega = 2, x = 0.2, exp = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008) = 0.8189471615.
TEST(SmoothDampTest, OneStepMatchesTheFormula) {
  float velocity = 0.0f;
  // change = -10, temp = -2, velocity = 4 exp, output = 10 - 12 exp.
  EXPECT_NEAR(SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 1e9f, 0.1f), 0.17263406f, 1e-5f);
  // 4 * 0.81895 = 3.27579. The velocity is passed by reference and holds the new speed after the
  // call.
  EXPECT_NEAR(velocity, 3.27578865f, 1e-5f);
}

TEST(SmoothDampTest, MaxSpeedClampsTheChange) {
  // The limit is maxSpeed * smoothTime = 5 * 1, so a target 100 away acts like one 5 away. The
  // other tests pass 1e9 to keep this clamp out of play.
  float velocity = 0.0f;
  // maxChange = 5: change = -5, temp = -1, velocity = 2 exp, output = 5 - 6 exp.
  EXPECT_NEAR(SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 5.0f, 0.1f), 0.08631703f, 1e-5f);
  EXPECT_NEAR(velocity, 1.63789432f, 1e-5f);
}

TEST(SmoothDampTest, NeverOvershootsTheTarget) {
  // At speed 100 with 0.01 left to go, a step would shoot past 10. The result is held on the
  // target and the speed dropped to 0, so the next step doesn't carry on beyond it.
  float velocity = 100.0f;
  EXPECT_EQ(SmoothDamp(9.99f, 10.0f, velocity, 1.0f, 1e9f, 0.1f), 10.0f);
  EXPECT_EQ(velocity, 0.0f);
  Vec3 v{100, 0, 0};
  EXPECT_EQ(SmoothDamp(Vec3{9.99f, 0, 0}, Vec3{10, 0, 0}, v, 1.0f, 1e9f, 0.1f), (Vec3{10, 0, 0}));
  EXPECT_EQ(v, (Vec3{0, 0, 0}));
}

TEST(SmoothDampTest, VectorClampsByLength) {
  // The vector is shortened as a whole: (-3, -4) has length 5 and is halved, which keeps its
  // direction. Clamping x and y one by one would give (-2.5, -2.5) and bend the path.
  Vec3 velocity{};
  // |change| = 5 > maxChange 2.5, so change = (-1.5, -2, 0); output = (1.5 - 1.8 exp, 2 - 2.4 exp).
  const Vec3 out = SmoothDamp(Vec3{0, 0, 0}, Vec3{3, 4, 0}, velocity, 1.0f, 2.5f, 0.1f);
  EXPECT_NEAR(out.x, 0.02589511f, 1e-5f);
  EXPECT_NEAR(out.y, 0.03452681f, 1e-5f);
  EXPECT_NEAR(velocity.x, 0.49136830f, 1e-5f);
  EXPECT_NEAR(velocity.y, 0.65515773f, 1e-5f);
}

// A step of no time keeps the speed as well as the value, so a later step can carry on from there.
TEST(SmoothDampTest, AZeroDeltaChangesNothing) {
  float velocity = 3.0f;
  EXPECT_EQ(SmoothDamp(1.0f, 10.0f, velocity, 0.3f, 1e9f, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 3.0f);
}

TEST(SmoothDampTest, ConvergesOnTheTarget) {
  float value = 0.0f;
  float velocity = 0.0f;
  // 600 steps of 1/60 make 10 seconds, fifty times the smoothing time of 0.2, with the velocity
  // handed from step to step.
  for (int i = 0; i < 600; ++i) value = SmoothDamp(value, 50.0f, velocity, 0.2f, 1e9f, 1.0f / 60.0f);
  EXPECT_NEAR(value, 50.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
