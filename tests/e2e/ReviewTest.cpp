/*
 * Plays the game through its windows to check when the player is asked for a rating and what each
 * answer leads to. The fixture prepares the store, and every Start() opens the game again on that
 * same store, so launch and win counts build up within a test. Taps go to the centre of a button
 * found by its caption, and the addresses the game asks to open are collected instead of being
 * opened. The tests cover the prompt at launch, the manual's row and the count of won games.
 */
#include <ctime>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "backends/headless/HeadlessHost.h"
#include "control/stage/StageManager.h"
#include "game/ReviewServices.h"
#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "ui/PopUpManager.h"
#include "ui/windows/DialogWindowScreen.h"
#include "ui/windows/ResultButtonIniter.h"

namespace e2e {
namespace {

// A player who has not declined the rate-us pop-up, whose last showing was far from today.
class ReviewTest : public GameFixture {
 protected:
  ReviewTest() {
    store.DeleteKey("userAccess");
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stored value is a day of the month, taken from the far end so that it is at least 15
    // away from today: on the 16th it is 1, on the 15th it is 31.
    store.SetInt("lastShowedDay", local.tm_mday > 15 ? 1 : 31);
  }

  // Opens the game as a new process would, and records what it asks the desktop to open.
  void Start() {
    Open(1);
    // The hook is set after Open() and again on every start, while `opened` keeps growing over all
    // the starts of a test.
    app->Reviews().openUrl = [this](const std::string& address) { opened.push_back(address); };
    driver->Settle();
  }

  ui::DialogWindowScreen* Dialog() const {
    platform::Node* node = Find("DialogPref");
    return node ? node->GetComponent<ui::DialogWindowScreen>() : nullptr;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    if (ui::DialogWindowScreen* dialog = Dialog()) {
      for (auto* button : dialog->buttons) captions.push_back(button->text->String());
    }
    return captions;
  }
  // A missing dialog or caption fails the test but only leaves this method, so the caller's next
  // lines still run.
  void Press(const std::string& caption) {
    ui::DialogWindowScreen* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    for (auto* button : dialog->buttons) {
      if (button->text->String() != caption) continue;
      host->Tap(host->ScreenCenterOf(button->GetNode()));
      driver->Settle();
      // Leave at once: the tap may have closed the dialog whose buttons the loop is walking.
      return;
    }
    ADD_FAILURE() << "no button " << caption;
  }

  std::vector<std::string> opened;
};

TEST_F(ReviewTest, TheThirdStartShowsThePopUpAndNoThanksEndsItForLaunches) {
  Start();
  Start();
  EXPECT_FALSE(IsOpen("DialogPref"));
  Start();
  ASSERT_TRUE(IsOpen("DialogPref"));
  EXPECT_EQ(Dialog()->headText->String(), "REVIEW THIS GAME");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Rate Us", "Later", "No, thanks"}));
  EXPECT_EQ(sender.Last("Rating").type, "impression");
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-rate-us.png")));

  Press("No, thanks");
  EXPECT_FALSE(IsOpen("DialogPref"));
  // The default of 1 makes a missing key fail here, so only a stored 0 passes.
  EXPECT_EQ(store.GetInt("userAccess", 1), 0);
  EXPECT_EQ(store.GetInt("launchCount"), 3);

  // Days later, on later starts, it stays away.
  store.SetInt("lastShowedDay", 0);
  Start();
  EXPECT_FALSE(IsOpen("DialogPref"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(ReviewTest, TheManualOffersThePlainFormWhichOpensTheSoftwareCentrePage) {
  screenWidth = kSmallWidth;
  screenHeight = kSmallHeight;
  // With 0 stored, the launch prompt stays away, so the dialog found below comes from the tap on
  // the manual's row.
  store.SetInt("userAccess", 0);
  Start();
  ui::PopUpManager::instance()->ShowManual();
  driver->Settle();
  platform::Node* row = Find("Review This Game");
  ASSERT_NE(row, nullptr);
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-manual-review.png")));
  host->Tap(host->ScreenCenterOf(*row));
  driver->Settle();
  ASSERT_TRUE(IsOpen("DialogPref"));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"OK", "Close"}));
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-review-plain.png")));
  host->Resize(kSmallHeight, kSmallWidth);
  host->Advance(0.5);
  ASSERT_TRUE(IsOpen("DialogPref"));
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-review-plain-landscape.png")));

  Press("OK");
  EXPECT_FALSE(IsOpen("DialogPref"));
  EXPECT_TRUE(IsOpen("ManualPref"));
  EXPECT_EQ(opened, std::vector<std::string>{"appstream://com.veko.freecell"});
}

TEST_F(ReviewTest, EveryWonGameAsksTheGateAndTheFifthAsksForTheReview) {
  store.SetInt("userAccess", 0);
  // The count is kept as text. Starting from 3, the first win makes it 4 and leaves maxAskLaters
  // at 0; the second makes it 5 and raises maxAskLaters to 1.
  store.SetString("ratewatch.count", "3");
  Start();
  PlayToWin(Solution(1));
  EXPECT_EQ(store.GetString("ratewatch.count"), "4");
  EXPECT_EQ(store.GetInt("maxAskLaters"), 0);

  // Capturing starts after the fourth win, so the message checked below can't come from that one.
  platform::LogCapture log;
  Start();
  PlayToWin(Solution(1));
  EXPECT_EQ(store.GetString("ratewatch.count"), "5");
  // The desktop has no in-app review: the request says so, and the next prompt is two days off.
  EXPECT_TRUE(log.Contains("review not requested: no in-app review service on the desktop"));
  EXPECT_EQ(store.GetInt("maxAskLaters"), 1);
  EXPECT_TRUE(IsOpen("ResultPref"));
  EXPECT_FALSE(IsOpen("DialogPref"));
}

}  // namespace
}  // namespace e2e
