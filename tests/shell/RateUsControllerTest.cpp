/*
 * Plays successive launches of the game against one preference store and checks when the review
 * pop-up appears, what its buttons do and what is stored. Launch builds a new world with a new
 * controller and advances it so that the launch check can run, while the store, the dialog stack
 * and the event log live on in the fixture. Launch counts and refusals therefore carry over from
 * one launch to the next. Tests press buttons through the stack, which runs the actions the
 * controller handed over.
 */
#include "shell/RateUsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/MemoryPrefStore.h"
#include "platform/world/World.h"
#include "services/analytics/IPlayerStatSender.h"
#include "services/analytics/PlayerStat.h"
#include "support/FreshProcess.h"

namespace StandardModules {
namespace {

// The window stack as far as the pop-up sees it: one review dialog, open or not.
class DialogStack : public IReviewDialogs {
 public:
  bool IsReviewDialogShowing() const override { return showing; }
  void ShowReviewDialog(const std::string& t, const std::string& x, const std::vector<ReviewButton>& b) override {
    showing = true;
    ++shown;
    title = t;
    text = x;
    buttons = b;
  }
  void CloseReviewDialog() override { showing = false; }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& b : buttons) captions.push_back(b.name + ":" + std::to_string(b.color));
    return captions;
  }
  // Runs the action of the first button with this caption and leaves `showing` alone, so a dialog
  // found closed afterwards was closed by the controller's own action.
  void Press(const std::string& caption) {
    for (const auto& b : buttons) {
      if (b.name == caption) return b.action();
    }
    ADD_FAILURE() << "no button " << caption;
  }

  bool showing = false;
  int shown = 0;
  std::string title, text;
  std::vector<ReviewButton> buttons;
};

class EventLog : public services::analytics::IPlayerStatSender {
 public:
  void Send(const std::string& name, const services::analytics::PlayerStat& stat) override {
    events.push_back(name + ":" + stat.type);
  }
  std::vector<std::string> events;
};

// One launch of the game: a world with the controller on its object, run for a few frames.
class RateUsControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { services::analytics::PlayerStat::InstallSender(&events); }
  test_support::FreshProcess fresh;

  // Set `today` through the argument, as it is stored before the controller exists and can ask for
  // it. The returned reference is good until the next Launch, which replaces the world that owns
  // the controller.
  RateUsController& Launch(int dayOfMonth) {
    world = std::make_unique<platform::World>();
    today = dayOfMonth;
    RateUsController::Links links{&store, &dialogs, [this] { ++storeOpened; }, [this] { return today; }};
    auto& controller = *world->Root().CreateChild(RateUsController::kObjectName)->AddComponent<RateUsController>(links);
    world->Advance(0.1);
    return controller;
  }

  platform::MemoryPrefStore store;
  DialogStack dialogs;
  EventLog events;
  int storeOpened = 0;
  int today = 1;
  // Declared last so that it is destroyed first: the controller holds pointers to the store and
  // the dialogs above.
  std::unique_ptr<platform::World> world;
};

TEST_F(RateUsControllerTest, EachLaunchIsCountedAndTheThirdShowsThePopUp) {
  Launch(10);
  Launch(10);
  EXPECT_EQ(store.GetInt("launchCount"), 2);
  EXPECT_EQ(dialogs.shown, 0);
  Launch(10);
  EXPECT_EQ(store.GetInt("launchCount"), 3);
  ASSERT_EQ(dialogs.shown, 1);
  EXPECT_EQ(dialogs.title, "REVIEW THIS GAME");
  EXPECT_EQ(dialogs.text, "Thanks for playing\n'Freecell'.\nIf you like this game, please write\nsome review for us!");
  EXPECT_EQ(dialogs.Captions(), (std::vector<std::string>{"Rate Us:1", "Later:0", "No, thanks:2"}));
  EXPECT_EQ(store.GetInt("lastShowedDay"), 10);
  EXPECT_EQ(events.events, std::vector<std::string>{"Rating:impression"});
}

// The stored count of 5 is already past the third launch, so the day alone decides. The pop-up
// shows when the two days differ by more than 1 in either direction: 5 to 7 is 2 and shows, 5 to 6
// and 5 to 4 are 1 and don't, 30 to 1 is 29 and does. A day that shows nothing leaves the stored
// day as it was.
TEST_F(RateUsControllerTest, TheDayOfMonthRule) {
  struct Case {
    int lastShowed;
    int today;
    bool shows;
  };
  // Across a month end the distance is taken between the days of the month as they stand.
  for (const Case c : {Case{30, 1, true}, Case{5, 5, false}, Case{5, 6, false}, Case{5, 4, false}, Case{5, 7, true},
                       Case{0, 1, false}, Case{0, 2, true}}) {
    SCOPED_TRACE(std::to_string(c.lastShowed) + " -> " + std::to_string(c.today));
    store.DeleteAll();
    store.SetInt("launchCount", 5);
    store.SetInt("lastShowedDay", c.lastShowed);
    // A fresh stack puts the count back to 0 and leaves no dialog open from the case before.
    dialogs = DialogStack();
    Launch(c.today);
    EXPECT_EQ(dialogs.shown, c.shows ? 1 : 0);
    EXPECT_EQ(store.GetInt("lastShowedDay"), c.shows ? c.today : c.lastShowed);
  }
}

TEST_F(RateUsControllerTest, NoThanksBlocksTheLaunchCheckButNotTheManual) {
  store.SetInt("launchCount", 5);
  Launch(20);
  ASSERT_TRUE(dialogs.showing);
  dialogs.Press("No, thanks");
  EXPECT_FALSE(dialogs.showing);
  // The fallback of 1 would fail this check if the key were missing, so the refusal was really
  // written.
  EXPECT_EQ(store.GetInt("userAccess", 1), 0);

  // Day 25 is five days after day 20 and the count is past three, so only the stored refusal keeps
  // the pop-up shut.
  Launch(25);
  EXPECT_EQ(dialogs.shown, 1);

  RateUsController::instance()->PopUpReviewApp(false);
  EXPECT_EQ(dialogs.shown, 2);
  EXPECT_EQ(dialogs.Captions(), (std::vector<std::string>{"OK:1", "Close:2"}));
}

TEST_F(RateUsControllerTest, RateOpensTheStorePageAndLaterOnlyCloses) {
  // The first launch shows nothing by itself, so each dialog here comes from an explicit call. The
  // argument decides whether there is a "Later" button.
  RateUsController& controller = Launch(1);
  controller.PopUpReviewApp(true);
  dialogs.Press("Later");
  EXPECT_FALSE(dialogs.showing);
  EXPECT_EQ(storeOpened, 0);
  controller.PopUpReviewApp(false);
  dialogs.Press("OK");
  EXPECT_FALSE(dialogs.showing);
  EXPECT_EQ(storeOpened, 1);
  // Neither "Later" nor "OK" withdraws the permission to ask again; that is left to "No, thanks".
  EXPECT_TRUE(store.GetInt("userAccess", 1) == 1);
}

TEST_F(RateUsControllerTest, AnOpenReviewDialogIsNotOpenedTwice) {
  RateUsController& controller = Launch(1);
  controller.PopUpReviewApp(false);
  controller.PopUpReviewApp(false);
  EXPECT_EQ(dialogs.shown, 1);
  // The impression is sent before the check, as each request counts.
  EXPECT_EQ(events.events.size(), 2u);
}

TEST_F(RateUsControllerTest, TheDialogsButtonsDoNothingOnceTheControllerIsGone) {
  for (const bool withLater : {true, false}) {
    SCOPED_TRACE(withLater ? "with Later" : "without Later");
    RateUsController& controller = Launch(1);
    controller.PopUpReviewApp(withLater);
    ASSERT_TRUE(dialogs.showing);
    // The window stack outlives the application object that asked.
    controller.GetNode().Destroy();
    // The actions must notice that their controller is gone: they may not close the dialog, open
    // the store page or write the refusal.
    for (const ReviewButton& button : dialogs.buttons) button.action();
    EXPECT_TRUE(dialogs.showing);
    EXPECT_EQ(storeOpened, 0);
    EXPECT_EQ(store.GetInt("userAccess", 1), 1);
    // Closed by hand, since the buttons did nothing. Left open, it would keep the second round
    // from showing its own dialog.
    dialogs.CloseReviewDialog();
  }
}

TEST_F(RateUsControllerTest, StoredValuesAreReadOnlyWhenPresent) {
  RateUsController::StoredData data;
  data.gameLaunchTimes = 7;
  // The store is still empty, so Load leaves the 7 and the default permission in place; after the
  // two writes below it overwrites both.
  data.Load(store);
  EXPECT_EQ(data.gameLaunchTimes, 7);
  EXPECT_TRUE(data.userAccessNextShow);
  store.SetInt("userAccess", 0);
  store.SetInt("launchCount", 2);
  data.Load(store);
  EXPECT_EQ(data.gameLaunchTimes, 2);
  EXPECT_FALSE(data.userAccessNextShow);
}

}  // namespace
}  // namespace StandardModules
