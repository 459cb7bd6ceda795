#include "GameFixture.h"

#include "platform/input/Keys.h"
#include "shell/FrameRateController.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace e2e {
namespace {

constexpr int kDeal = 1;

// The frame-rate governor as the player meets it: the game at rest drops to the idle rate, and
// what the player does brings the full rate back at once.
class IdleTest : public GameFixture {
 protected:
  int Target() const { return world->GetTime().targetFrameRate; }
  // Lets the deal finish, then waits past the idle delay without touching anything.
  void RestUntilIdle() {
    RunUntil([&] { return !app->View().movementManager->isMoving(); });
    host->Advance(shell::FrameRateController::instance()->secondsUntilSleep + 0.5);
  }
};

TEST_F(IdleTest, ATableAtRestDropsToTheIdleRateAndATapRestoresTheFullRateAtTheNextFrame) {
  Open(kDeal);
  RestUntilIdle();
  ASSERT_EQ(Target(), 15);
  ASSERT_TRUE(TapTop(solver::Place::Column(0)));
  host->Advance(1.0 / 60);
  EXPECT_EQ(Target(), 60);
}

TEST_F(IdleTest, TheUndoButtonRestoresTheFullRate) {
  Open(kDeal);
  ASSERT_TRUE(TapTop(solver::Place::Column(0)));
  RestUntilIdle();
  ASSERT_EQ(Target(), 15);
  driver->Undo();
  host->Advance(1.0 / 60);
  EXPECT_EQ(Target(), 60);
}

TEST_F(IdleTest, AKeyRestoresTheFullRate) {
  Open(kDeal);
  RestUntilIdle();
  ASSERT_EQ(Target(), 15);
  world->Events().KeyDown(platform::KeyEvent{platform::Key::Num5});
  host->Advance(1.0 / 60);
  EXPECT_EQ(Target(), 60);
}

}  // namespace
}  // namespace e2e
