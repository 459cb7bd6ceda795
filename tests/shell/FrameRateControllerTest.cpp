/*
 * Checks how the governor picks the target frame rate from idle time, measured frame speed and
 * overrides. Tests drive a world on a virtual clock: Run lets idle time build up, while Windows
 * feeds measured windows and keeps the game active. Results are read from the world's target rate,
 * the governor's counters and its static functions. Those statics act on a single current
 * instance, so each test gets its own world and governor from the fixture.
 */
#include "shell/FrameRateController.h"

#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace shell {
namespace {

// The governor in a world on the virtual clock, as the game sets it up.
class FrameRateControllerTest : public ::testing::Test {
 protected:
  FrameRateControllerTest() {
    governor = world.Root().CreateChild("FrameRateController")->AddComponent<FrameRateController>();
    governor->allowSleepMode = true;
    governor->allowAutoSave = true;
  }

  // Frames of this rate for this long.
  void Run(double fps, double seconds) {
    world.SetFrameStep(1.0 / fps);
    world.Advance(seconds);
  }
  // Whole 60-frame windows at this rate, with activity reported every frame so idle never applies.
  void Windows(double fps, int count) {
    world.SetFrameStep(1.0 / fps);
    for (int i = 0; i < count * FrameRateController::kWindow; ++i) {
      // Without this report on each frame, idle would set in after five seconds, and slow windows
      // are not counted while idle.
      FrameRateController::TrackedAction(0.0f);
      world.RunFrame(1.0 / fps);
    }
  }
  int Target() const { return world.GetTime().targetFrameRate; }

  platform::World world;
  FrameRateController* governor = nullptr;
};

TEST_F(FrameRateControllerTest, IdleDropsToTheSleepRateAfterFiveSecondsAndATouchRestoresFullRateAtTheNextFrame) {
  // The two runs end at 4.9 and 5.1 seconds, on either side of the five-second idle limit.
  Run(60, 4.9);
  EXPECT_EQ(Target(), 60);
  Run(60, 0.2);
  EXPECT_EQ(Target(), 15);
  EXPECT_EQ(FrameRateController::GetCurrentFpsTarget(), 15);

  FrameRateController::TrackedAction(0.0f);
  world.RunFrame(1.0 / 15);
  EXPECT_EQ(Target(), 60);
}

TEST_F(FrameRateControllerTest, ACompletedGameKeepsTheFullRateTwoSecondsLonger) {
  Run(60, 1.0);
  // The bonus dates the action ahead: reported at 1.0 s with 2.0 added, it counts as 3.0 s, so
  // sleep starts at 8.0 s. The checks fall at 7.9 and 8.1 s.
  FrameRateController::TrackedAction(2.0f);
  Run(60, 6.9);
  EXPECT_EQ(Target(), 60);
  Run(60, 0.2);
  EXPECT_EQ(Target(), 15);
}

TEST_F(FrameRateControllerTest, ALaterActionNeverShortensAnEarlierBonus) {
  FrameRateController::TrackedAction(2.0f);
  Run(60, 1.0);
  // This action would count as 1.0 s, earlier than the 2.0 s already stored, so the later time
  // stays.
  FrameRateController::TrackedAction(0.0f);
  EXPECT_DOUBLE_EQ(governor->LastTrackedAction(), 2.0);
}

TEST_F(FrameRateControllerTest, SleepModeOffKeepsTheFullRate) {
  governor->allowSleepMode = false;
  Run(60, 10.0);
  EXPECT_EQ(Target(), 60);
}

TEST_F(FrameRateControllerTest, FifteenSlowWindowsSwitchPowerSavingOnAndTellTheListeners) {
  int told = 0;
  // The listener refers to the local counter, so it has to be removed before the test returns.
  const int id = FrameRateController::AddPowerSaveListener([&] { ++told; });
  // 40 frames a second counts as slow, and fourteen windows stop one short of the switch.
  Windows(40, 14);
  EXPECT_FALSE(FrameRateController::PowerSavingEnabled());
  EXPECT_EQ(governor->SlowWindows(), 14);
  Windows(40, 1);
  EXPECT_TRUE(FrameRateController::PowerSavingEnabled());
  EXPECT_EQ(told, 1);
  world.RunFrame(1.0 / 40);
  EXPECT_EQ(Target(), 30);
  // Further slow windows don't tell again.
  Windows(20, 3);
  EXPECT_EQ(told, 1);
  FrameRateController::RemovePowerSaveListener(id);
}

TEST_F(FrameRateControllerTest, WindowsAboveTheThresholdAreNotSlow) {
  Windows(51, 20);
  EXPECT_EQ(governor->SlowWindows(), 0);
  EXPECT_FALSE(FrameRateController::PowerSavingEnabled());
}

TEST_F(FrameRateControllerTest, TwentyFiveSecondsOfSteadyFramesRestartTheSlowCount) {
  Windows(40, 14);
  // At 60 frames a second a window lasts one second, so windows can be read as seconds here.
  Windows(60, 24);  // 24 s: the cooldown is not yet spent
  EXPECT_EQ(governor->SlowWindows(), 14);
  Windows(60, 2);   // past 25 s
  EXPECT_EQ(governor->SlowWindows(), 0);
  // Had the first fourteen slow windows still counted, the total would pass fifteen and power
  // saving would be on.
  Windows(40, 14);
  EXPECT_FALSE(FrameRateController::PowerSavingEnabled());
}

TEST_F(FrameRateControllerTest, SlowFramesWhileIdleSayNothingOfTheDevice) {
  Run(60, 6.0);
  ASSERT_EQ(Target(), 15);
  // 120 seconds at 15 frames a second is 1800 frames, or 30 windows: twice what would switch power
  // saving on if idle frames counted.
  Run(15, 120.0);
  EXPECT_EQ(governor->SlowWindows(), 0);
  EXPECT_FALSE(FrameRateController::PowerSavingEnabled());
}

TEST_F(FrameRateControllerTest, AutoSaveOffNeverCountsSlowWindows) {
  governor->allowAutoSave = false;
  // Twenty slow windows would be enough to switch power saving on if they were counted.
  Windows(30, 20);
  EXPECT_EQ(governor->SlowWindows(), 0);
  EXPECT_FALSE(FrameRateController::PowerSavingEnabled());
}

TEST_F(FrameRateControllerTest, ForcedPowerSaveStartsAtThePowerSaveRate) {
  governor->forcePowerSave = true;
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(FrameRateController::PowerSavingEnabled());
  EXPECT_EQ(Target(), 30);
}

TEST_F(FrameRateControllerTest, TemporaryPowerSaveOverridesEveryOtherRate) {
  FrameRateController::SetTempPowersave(true, 20);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(Target(), 20);
  // Ten seconds without an action would otherwise drop the target to the sleep rate of 15.
  Run(60, 10.0);
  EXPECT_EQ(Target(), 20);
  FrameRateController::SetTempPowersave(false, 20);
  // The idle time from the run above still stands once the override ends, so an action is needed
  // to get 60 rather than the sleep rate.
  FrameRateController::TrackedAction(0.0f);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(Target(), 60);
}

TEST_F(FrameRateControllerTest, CurrentFrameRateIsZeroBeforeTheFirstWindowThenTheRateOfTheRecordedWindows) {
  EXPECT_EQ(FrameRateController::CurrentFrameRate(), 0.0f);
  Windows(60, 1);
  EXPECT_NEAR(FrameRateController::CurrentFrameRate(), 60.0f, 0.01f);
  Windows(30, 1);
  // Two windows recorded, one at 1/60 s a frame and one at 1/30: the mean frame lasts 1/40 s.
  EXPECT_NEAR(FrameRateController::CurrentFrameRate(), 40.0f, 0.01f);
}

TEST_F(FrameRateControllerTest, ASecondControllerSwitchesItselfOff) {
  // The first controller stays the instance; the newcomer disables itself and doesn't take over.
  auto* second = world.Root().CreateChild("Second")->AddComponent<FrameRateController>();
  EXPECT_EQ(FrameRateController::instance(), governor);
  EXPECT_FALSE(second->Enabled());
}

// Uses no fixture, so no world or governor exists. The assertion stops the test if an earlier one
// left an instance behind, as the checks below would then mean nothing.
TEST(FrameRateControllerStatics, DoNothingWithoutAnInstance) {
  ASSERT_EQ(FrameRateController::instance(), nullptr);
  FrameRateController::TrackedAction(1.0f);
  FrameRateController::SetTempPowersave(true, 10);
  EXPECT_FALSE(FrameRateController::PowerSavingEnabled());
  EXPECT_EQ(FrameRateController::CurrentFrameRate(), 0.0f);
  EXPECT_EQ(FrameRateController::GetCurrentFpsTarget(), 0);
}

}  // namespace
}  // namespace shell
