/*
 * Checks the stack of windows the pop-up manager keeps: how they slide, when a closing window's
 * callback runs, and what the back key does to them. Bare windows pushed with a direction cover
 * the animation and the order of removal, while the game's own windows cover the registrations
 * counted by backScreen. The tests step the host's clock by hand, so a check between two advances
 * sees a slide part-way through. Closing or pushing in the middle of a slide is where the order of
 * calls matters most.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/input/Keys.h"
#include "ui/windows/ManualPages.h"

namespace ui {
namespace {

using testing::UiFixture;
using Direction = PopUpAnimator::Direction;

class PopUpStackTest : public UiFixture {
 protected:
  // A bare window under the holder, pushed with a callback that counts.
  platform::Node* Push(const std::string& name, Direction direction) {
    platform::Node* window = manager->holder->CreateChild(name);
    // The name is captured by value because the callback runs after Push has returned, when the
    // caller's string may be gone.
    manager->Show(window, direction, [this, name] { destroyed.push_back(name); });
    return window;
  }
  // Holds the names in the order their callbacks ran; a callback that ran twice would show up as a
  // repeated name.
  std::vector<std::string> destroyed;
};

TEST_F(PopUpStackTest, StartPositionsOfEveryDirection) {
  EXPECT_EQ(PopUpAnimator::StartPosition(Direction::FromLeft), (platform::Vec2{-2000, 0}));
  EXPECT_EQ(PopUpAnimator::StartPosition(Direction::FromRight), (platform::Vec2{2000, 0}));
  EXPECT_EQ(PopUpAnimator::StartPosition(Direction::FromDown), (platform::Vec2{0, -2000}));
  EXPECT_EQ(PopUpAnimator::StartPosition(Direction::FromUp), (platform::Vec2{0, 2000}));
  EXPECT_EQ(PopUpAnimator::StartPosition(Direction::Central), (platform::Vec2{0, 0}));
  // A value outside the enumeration falls back to the centre, so such a window would not start off
  // screen.
  EXPECT_EQ(PopUpAnimator::StartPosition(static_cast<Direction>(9)), (platform::Vec2{0, 0}));
}

TEST_F(PopUpStackTest, SlideInTakesFourTenthsOfASecondAndEndsInPlace) {
  platform::Node* window = Push("W", Direction::FromLeft);
  // Before any time has passed the window already stands at its starting point, so it cannot flash
  // in its final place first.
  EXPECT_FLOAT_EQ(window->LocalPosition().x, -2000.0f);
  host.Advance(0.2);
  // Half of the 0.4 seconds has gone. A linear slide would stand at -1000 here; the band from
  // -1500 to -500 also admits an eased one.
  EXPECT_LT(window->LocalPosition().x, -500.0f);
  EXPECT_GT(window->LocalPosition().x, -1500.0f);
  host.Advance(0.25);
  EXPECT_FLOAT_EQ(window->LocalPosition().x, 0.0f);
  EXPECT_FALSE(manager->animator->isAnimating);
}

TEST_F(PopUpStackTest, ClosingASlidingWindowRunsItsCallbackAfterTheSlideOut) {
  Push("Left", Direction::FromLeft);
  host.Advance(0.5);
  manager->Close();
  // 0.35 seconds falls short of the 0.4-second slide-out, so the callback must still be waiting
  // and the window still counted. The next 0.1 brings the total to 0.45 and past the end.
  host.Advance(0.35);
  EXPECT_TRUE(destroyed.empty());
  EXPECT_EQ(manager->animator->windowsCount, 1);
  host.Advance(0.1);
  EXPECT_EQ(destroyed, std::vector<std::string>{"Left"});
  EXPECT_EQ(manager->animator->windowsCount, 0);
}

TEST_F(PopUpStackTest, ClosingACentralWindowRunsItsCallbackAtOnce) {
  Push("Center", Direction::Central);
  // A central window starts at offset zero and has no way to travel, so the callback runs inside
  // Close, without the clock advancing.
  manager->Close();
  EXPECT_EQ(destroyed, std::vector<std::string>{"Center"});
}

TEST_F(PopUpStackTest, TwoQuickClosesRemoveTwoWindows) {
  Push("Bottom", Direction::FromDown);
  host.Advance(0.5);
  Push("Top", Direction::FromRight);
  host.Advance(0.5);
  manager->Close();
  host.Advance(0.05);
  // This call arrives 0.05 seconds into the slide-out of Top. It finishes Top on the spot and
  // starts Bottom on its own way out, which is why only one name has been recorded right after it.
  manager->Close();
  EXPECT_EQ(destroyed, std::vector<std::string>{"Top"});
  host.Advance(0.5);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Top", "Bottom"}));
  EXPECT_TRUE(manager->OpenWindows().empty());
}

TEST_F(PopUpStackTest, CloseDuringSlideInTurnsThatWindowBackAndKeepsTheOneBeneath) {
  Push("Bottom", Direction::FromDown);
  host.Advance(0.5);
  platform::Node* top = Push("Top", Direction::FromRight);
  host.Advance(0.1);
  const float reached = top->LocalPosition().x;
  // The window must have left its start at 2000, or the later check for a larger x could not tell
  // a turn in mid-slide from a jump back to the start.
  ASSERT_LT(reached, 2000.0f);
  // The close is meant for the window still coming in, not for the one beneath it, and its
  // callback waits until the way back is done.
  manager->Close();
  EXPECT_TRUE(destroyed.empty());
  host.Advance(0.05);
  EXPECT_GT(top->LocalPosition().x, reached) << "it slides back out from where it had come to";
  host.Advance(0.5);
  EXPECT_EQ(destroyed, std::vector<std::string>{"Top"});
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{"Bottom"});
  EXPECT_FALSE(manager->animator->isAnimating);
}

// "RESET STATS" pressed while the statistics still slide in: the statistics stay under the
// dialog, in their place.
TEST_F(PopUpStackTest, PushingDuringASlideInSettlesTheIncomingWindowUnderTheNewOne) {
  platform::Node* first = Push("First", Direction::FromLeft);
  host.Advance(0.1);
  Push("Second", Direction::FromRight);
  EXPECT_TRUE(destroyed.empty());
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{"First", "Second"}));
  // No time has passed since the second push, so First was moved straight to its place instead of
  // staying where 0.1 seconds of sliding had brought it.
  EXPECT_FLOAT_EQ(first->LocalPosition().x, 0.0f);
  host.Advance(0.5);
  manager->Close();
  host.Advance(0.5);
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{"First"});
}

TEST_F(PopUpStackTest, PushingDuringASlideOutLetsTheLeavingWindowGoAtOnce) {
  Push("Bottom", Direction::FromDown);
  host.Advance(0.5);
  Push("Top", Direction::FromRight);
  host.Advance(0.5);
  manager->Close();
  host.Advance(0.1);
  // The push cuts the slide-out of Top short after 0.1 of its 0.4 seconds: its callback runs
  // within this call, and Top is off the list when New joins it.
  Push("New", Direction::FromLeft);
  EXPECT_EQ(destroyed, std::vector<std::string>{"Top"});
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{"Bottom", "New"}));
}

TEST_F(PopUpStackTest, CloseWithNoWindowDropsNoRegistration) {
  manager->ShowStats();
  host.Advance(0.5);
  manager->Close();
  host.Advance(0.5);
  // The stack is already empty here. The count must stay at 0; a release without a matching
  // registration would take it below.
  manager->Close();
  EXPECT_EQ(manager->backScreen->Count(), 0);
  EXPECT_TRUE(manager->OpenWindows().empty());
}

// The registrations follow the windows on screen: a window opened again takes none more, and a
// dialog closed over a registered window leaves that window's registration to it.
TEST_F(PopUpStackTest, RegistrationsFollowTheWindowsShown) {
  manager->ShowStats();
  host.Advance(0.5);
  manager->ShowStats();
  host.Advance(0.5);
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{"StatsPref"});
  EXPECT_EQ(manager->backScreen->Count(), 1);

  manager->ShowDialog("HEAD", "info", {});
  host.Advance(0.5);
  manager->Close();
  host.Advance(0.5);
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{"StatsPref"});
  EXPECT_EQ(manager->backScreen->Count(), 1);

  host.Key(platform::Key::Escape);
  host.Advance(0.5);
  EXPECT_TRUE(manager->OpenWindows().empty());
  EXPECT_EQ(manager->backScreen->Count(), 0);
  EXPECT_EQ(quits, 0);
  host.Key(platform::Key::Escape);
  EXPECT_EQ(quits, 1) << "from the bare table the back key quits";
}

TEST_F(PopUpStackTest, BackKeyClosesAWindowThatTookNoRegistrationRatherThanQuitting) {
  manager->ShowDialog("HEAD", "info", {});
  host.Advance(0.5);
  // An open window has to stop the key from quitting even when it holds no registration, so the
  // decision cannot rest on the count of backScreen alone.
  host.Key(platform::Key::Escape);
  host.Advance(0.5);
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(manager->OpenWindows().empty());
}

TEST_F(PopUpStackTest, BackKeyActsWhenItIsLetGo) {
  manager->ShowStats();
  host.Advance(0.5);
  // Press and release are sent half a second apart to show that the press alone leaves the window
  // open, however long the key is held.
  world.Events().KeyDown({platform::Key::Escape});
  host.Advance(0.5);
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{"StatsPref"});
  world.Events().KeyUp({platform::Key::Escape});
  host.Advance(0.5);
  EXPECT_TRUE(manager->OpenWindows().empty());
}

TEST_F(PopUpStackTest, ManualPagesTakeTheBackKeySoEscapeWalksBackThroughThem) {
  manager->ShowManual();
  host.Advance(0.5);
  manager->ShowRule();
  host.Advance(0.5);
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{"ManualPref", "RulePref"}));
  // Each Escape takes away just the top window: the first returns to the manual, the second
  // empties the screen, and neither reaches the quit.
  host.Key(platform::Key::Escape);
  host.Advance(0.5);
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{"ManualPref"});
  host.Key(platform::Key::Escape);
  host.Advance(0.5);
  EXPECT_TRUE(manager->OpenWindows().empty());
  EXPECT_EQ(quits, 0);
}

TEST_F(PopUpStackTest, ATemplateWithoutAWindowOpensNothingAndTakesNoRegistration) {
  manager->ShowOtherGames();
  EXPECT_TRUE(manager->OpenWindows().empty());
  // A registration taken before the window was known to exist would stay behind with no window to
  // give it back.
  EXPECT_EQ(manager->backScreen->Count(), 0);
}

TEST_F(PopUpStackTest, WindowsDrawAboveEverythingAddedAfterTheManager) {
  world.Root().CreateChild("Table");
  manager->ShowStats();
  // The last child is drawn on top. Table was added after the manager, so showing a window has to
  // move the manager's node to the end of the list again.
  EXPECT_EQ(world.Root().Children().back().get(), &manager->GetNode());
}

TEST_F(PopUpStackTest, ManualRowsOpenTheirPagesByTap) {
  manager->ShowManual();
  host.Advance(0.5);
  platform::Node* scoring = Find("ManualPref")->FindDescendant("Scoring");
  ASSERT_NE(scoring, nullptr);
  Tap(*scoring);
  host.Advance(0.5);
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{"ManualPref", "ScoringPref"}));
  EXPECT_NE(TextOf(Find("ScoringPref")->FindDescendant("Text")).find("+10"), std::string::npos);
}

// A free cell adds one card to a run that moves at once, an empty column doubles it: the Tips
// page must not tell the player otherwise.
TEST_F(PopUpStackTest, TheTipsPageCountsFreeCellsAndEmptyColumnsAsTheRulesDo) {
  const ManualPage* tips = ManualPages::Find("TipsPref");
  ASSERT_NE(tips, nullptr);
  const std::string& text = tips->text;
  const auto cells = text.find("free cells empty");
  ASSERT_NE(cells, std::string::npos);
  // Only the line that mentions the free cells is examined. Should no newline follow, find returns
  // npos, and the huge length left after the subtraction is clipped by substr to the end of the
  // text.
  const std::string line = text.substr(cells, text.find('\n', cells) - cells);
  EXPECT_NE(line.find("one more card"), std::string::npos) << line;
  EXPECT_NE(line.find("empty column doubles"), std::string::npos) << line;
  // Doubling belongs to the empty column alone: two free cells let 2 + 1 = 3 cards move at once,
  // and one empty column makes that 6. Wording that doubles for each cell would promise the player
  // too much.
  EXPECT_EQ(line.find("each one doubles"), std::string::npos) << line;
}

}  // namespace
}  // namespace ui
