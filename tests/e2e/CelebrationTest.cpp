/*
 * Plays a solved deal to its end and follows what comes after: the win window, the card dance and
 * the result window. PlayOut brings the game to the won state, and FramesUntil then steps the host
 * in small frames and measures how long a phase takes. The tests cover a dance cut short by taps,
 * one left to run out, and a win with effects off.
 */
#include "GameFixture.h"

#include "backends/headless/HeadlessHost.h"
#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace e2e {
namespace {

constexpr int kDeal = 1;

// A won game's celebration as the player meets it: the win window, then the card dance over the
// hidden table, then the result window.
class CelebrationTest : public GameFixture {
 protected:
  table::DanceManager& Dance() const { return *app->View().danceIniter->danceManager; }
  int DanceCardsShown() const {
    int shown = 0;
    for (platform::Node* card : Dance().cardObj) shown += card->ActiveInHierarchy();
    return shown;
  }
  int ResultWindows() const {
    int open = 0;
    for (const auto& name : OpenWindows()) open += name == "ResultPref";
    return open;
  }
  // Plays the whole solution; the win window is then up.
  void PlayOut() {
    // The ASSERT in the loop leaves only this method when a move is refused; the calling test
    // still goes on.
    const auto moves = Solution(kDeal);
    for (std::size_t i = 0; i < moves.size(); ++i) {
      std::string error;
      ASSERT_TRUE(Play(moves[i], &error)) << "move " << i + 1 << ": " << error;
    }
    RunUntil([this] { return Stage().managerLogic->isGameWin; });
  }
  // Frames of 1/60 s until done; the seconds it took, or -1 past the limit.
  double FramesUntil(const std::function<bool()>& done, double limit) {
    // The condition is asked before each frame, so one that already holds returns 0 without
    // advancing. That is why callers test for at least 0 and not for a positive time.
    for (double t = 0.0; t < limit; t += 1.0 / 60.0) {
      if (done()) return t;
      host->Advance(1.0 / 60.0);
    }
    return -1.0;
  }
};

TEST_F(CelebrationTest, TheDanceFollowsTheWinWindowAndATapAnywhereBringsTheResultOnce) {
  Open(kDeal);
  PlayOut();
  ASSERT_GE(FramesUntil([this] { return Dance().isAnimate; }, 10.0), 0.0) << "no dance after the win window";
  EXPECT_FALSE(IsOpen("WinPref"));
  EXPECT_EQ(DanceCardsShown(), 52);
  for (const auto& [id, card] : app->View().cardsOnStage) {
    // Entries with an id of 0 or less are not counted as table cards here.
    if (id > 0) {
      EXPECT_FALSE(card->GetNode().ActiveSelf()) << "table card " << id << " still shown";
    }
  }
  // Six seconds in, the circle figure is running, so the tap interrupts a dance in full swing.
  host->Advance(6.0);
  ASSERT_TRUE(Dance().isCircleAnimate);
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-dance.png")));

  // A tap anywhere on the table, twice in quick succession: one result window, at once.
  const platform::Vec2 anywhere{kWidth * 0.3f, kHeight * 0.6f};
  host->Tap(anywhere);
  // The second tap falls while the cards are still flying out, when it could open another result
  // window.
  host->Advance(0.1);
  host->Tap(anywhere);
  EXPECT_EQ(ResultWindows(), 1);
  EXPECT_TRUE(Dance().isOutsideFlying);
  EXPECT_GE(FramesUntil([this] { return !Dance().isAnimate; }, 0.6), 0.0) << "the cards still fly";
  EXPECT_EQ(DanceCardsShown(), 0);
  // Counting again once the table is still catches a second window that opens late.
  driver->Settle();
  EXPECT_EQ(ResultWindows(), 1);
  EXPECT_TRUE(Stage().triggerCompleteGame);
}

TEST_F(CelebrationTest, UntouchedTheDanceEndsAbout23SecondsInWithTheResultWindow) {
  Open(kDeal);
  PlayOut();
  ASSERT_GE(FramesUntil([this] { return Dance().isAnimate; }, 10.0), 0.0);
  const double length = FramesUntil([this] { return IsOpen("ResultPref"); }, 30.0);
  // Measured from the first frame of the dance. The tolerance of 0.1 s is about six frames, so a
  // change to the dance's timing has to be matched here.
  EXPECT_NEAR(length, 23.1, 0.1);
  EXPECT_FALSE(Dance().isAnimate);
  EXPECT_EQ(storage::GameSettings::instance().danceCurrentCounter, 1) << "the next win dances the next figure";
}

TEST_F(CelebrationTest, WithEffectsOffTheResultComesWithoutADance) {
  // Set through the callback because Open resets the process state first.
  Open(kDeal, [] { storage::GameSettings::instance().isEffectSet = false; });
  PlayOut();
  bool danced = false;
  FramesUntil(
      [this, &danced] {
        // Looked at before each frame, since a dance could be over by the time the result window
        // is up.
        danced = danced || Dance().isAnimate || DanceCardsShown() > 0;
        return IsOpen("ResultPref");
      },
      10.0);
  EXPECT_TRUE(IsOpen("ResultPref"));
  EXPECT_FALSE(danced);
  // A win without a dance leaves the counter alone, so no figure is skipped.
  EXPECT_EQ(storage::GameSettings::instance().danceCurrentCounter, 0);
}

}  // namespace
}  // namespace e2e
