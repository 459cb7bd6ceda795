/*
 * Steps a fresh stage machine through Set and checks the current stage, the pending update request
 * and the log after each move. A stage that was entered and then left is refused, while one never
 * entered is accepted wherever it stands in the order. TakeUpdateRequest reads the request and
 * clears it, so tests call it before the Set whose own effect they want to see.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "shell/LoadingStageMachine.h"

namespace shell {
namespace {

TEST(LoadingStageMachine, MovesForwardAndAsksForTheNextFrame) {
  LoadingStageMachine machine;
  EXPECT_EQ(machine.Current(), LoadingStage::GameManagerInit);
  // A new machine already has a request pending, so the first frame needs no Set.
  EXPECT_TRUE(machine.TakeUpdateRequest());
  EXPECT_FALSE(machine.UpdateRequested());

  EXPECT_TRUE(machine.Set(LoadingStage::ServiceDeps));
  EXPECT_EQ(machine.Current(), LoadingStage::ServiceDeps);
  EXPECT_TRUE(machine.IsComplete(LoadingStage::GameManagerInit));
  EXPECT_FALSE(machine.IsComplete(LoadingStage::ServiceDeps));
  EXPECT_TRUE(machine.UpdateRequested());
}

TEST(LoadingStageMachine, RefusesAStageAlreadyLeft) {
  LoadingStageMachine machine;
  machine.Set(LoadingStage::RemoteConfig);
  machine.Set(LoadingStage::TimeServer);
  // Clears the request of the two accepted moves, so a request seen below could come only from the
  // refused one.
  machine.TakeUpdateRequest();

  platform::LogCapture log;
  EXPECT_FALSE(machine.Set(LoadingStage::RemoteConfig));
  EXPECT_EQ(machine.Current(), LoadingStage::TimeServer);
  EXPECT_FALSE(machine.UpdateRequested());
  EXPECT_TRUE(log.Contains("Tried to reset LoadingStage to an already-complete value: RemoteConfig!",
                           platform::LogLevel::Error));
}

TEST(LoadingStageMachine, TheCurrentStageAgainIsNoChange) {
  LoadingStageMachine machine;
  machine.Set(LoadingStage::PingCheck);
  machine.TakeUpdateRequest();
  platform::LogCapture log;
  EXPECT_TRUE(machine.Set(LoadingStage::PingCheck));
  EXPECT_FALSE(machine.UpdateRequested());
  EXPECT_TRUE(log.Lines().empty());
}

// Offline, attribution skips to AuthCheck, a lower stage never entered: that is allowed.
TEST(LoadingStageMachine, AStageNeverEnteredMayBeLowerThanTheCurrent) {
  LoadingStageMachine machine;
  machine.Set(LoadingStage::AttributionInit);
  EXPECT_TRUE(machine.Set(LoadingStage::AuthCheck));
  EXPECT_TRUE(machine.Set(LoadingStage::EnterMainScene));
  // AttributionInit was left when AuthCheck was set, so it stays closed from then on.
  EXPECT_FALSE(machine.Set(LoadingStage::AttributionInit));
}

TEST(LoadingStageMachine, ProgressIsTheStageOverThirteen) {
  LoadingStageMachine machine;
  EXPECT_FLOAT_EQ(machine.Progress(), 0.0f);
  machine.Set(LoadingStage::LoadMainScene);
  // Progress follows the number of the current stage, not how many were visited: one jump to stage
  // 9 gives 9/13, about 0.69.
  EXPECT_FLOAT_EQ(machine.Progress(), 9.0f / 13.0f);
  machine.Set(LoadingStage::AdManagerInit);
  EXPECT_FLOAT_EQ(machine.Progress(), 1.0f);
}

}  // namespace
}  // namespace shell
