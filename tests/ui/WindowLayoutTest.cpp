/*
 * Shows each kind of window through the manager with known content, rebuilds its view and checks
 * that the screen still holds that content and that its callbacks still run. The tests share one
 * order: show the window, let time pass, call Rebuild with the window's node name, then fetch the
 * screen and read its fields. Buttons and texts are read after the rebuild, because pointers taken
 * before it would belong to the old view. Counters and vectors captured by reference record what
 * the callbacks did.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/scene/Image.h"
#include "ui/StringsConvert.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/InputField.h"
#include "ui/windows/CollectionWindowScreen.h"
#include "ui/windows/DialogWindowScreen.h"
#include "ui/windows/InputWindowScreen.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/ResultWindowScreen.h"
#include "ui/windows/WinWindowsScreen.h"

namespace ui {
namespace {

using testing::UiFixture;

// A window's view built anew (as a turn of the window does) keeps what its screen showed and
// still answers the pointer; the old view is gone.
class WindowLayoutTest : public UiFixture {
 protected:
  // Searches the manager's holder by node name and gives null when no such window is there; the
  // win test uses that null as proof that the window closed.
  platform::Node* Window(const std::string& name) const { return manager->holder->FindChild(name); }

  // Builds the window's view again, outside a frame as between two of them.
  void Rebuild(const std::string& name) {
    // The ASSERT macros return from the enclosing function, which is why the helpers that use them
    // are void.
    platform::Node* window = Window(name);
    ASSERT_NE(window, nullptr) << name;
    auto* layout = window->GetComponent<WindowLayout>();
    ASSERT_NE(layout, nullptr) << name << " has no layout to build again";
    // An old view left beside the new one would raise this count, and a rebuild that made nothing
    // would lower it.
    const std::size_t before = window->ChildCount();
    layout->Rebuild();
    EXPECT_EQ(window->ChildCount(), before) << "the old view is gone, the new one as large";
    host.Advance(0.1);
  }


  // Expects a button read from the screen after Rebuild. It must be active in the hierarchy, as
  // the tap goes to its place on the screen like a player's.
  void TapButton(ResultButtonIniter* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetNode().ActiveInHierarchy());
    Tap(button->GetNode());
    host.Advance(0.1);
  }
};

TEST_F(WindowLayoutTest, ADialogKeepsItsTextsAndItsButtonsStillAct) {
  int oks = 0;
  // Cancel has an empty callback and Ok counts its calls, so the final count of 1 shows that the
  // tap reached the Ok action once.
  manager->ShowDialog("RESET STATS", "Delete all stats data.", {{"Ok", 2, [&oks] { ++oks; }}, {"Cancel", 0, {}}});
  host.Advance(0.5);
  Rebuild("DialogPref");
  auto* screen = Window("DialogPref")->GetComponent<DialogWindowScreen>();
  EXPECT_EQ(screen->headText->String(), "RESET STATS");
  EXPECT_EQ(screen->infoText->String(), "Delete all stats data.");
  ASSERT_EQ(screen->buttons.size(), 2u);
  // Buttons appended to the old row instead of replacing it would make 4 children here.
  EXPECT_EQ(screen->buttonsRT->ChildCount(), 2u) << "one row of buttons, not two";
  TapButton(screen->buttons[0]);
  EXPECT_EQ(oks, 1);
}

TEST_F(WindowLayoutTest, AnInputWindowKeepsWhatWasTypedIntoItsField) {
  std::vector<std::string> received;
  manager->ShowInput("NAME", "AB", "letters only", {{"Save", 1, {}}},
                     [&received](const std::string& text) { received.push_back(text); });
  host.Advance(0.5);
  // The field starts as "AB" and the key adds C. Expecting "ABC" after the rebuild tells typed
  // text from the starting text, which a view built from the original arguments would show.
  host.Key(platform::Key::C);
  Rebuild("InputPref");
  auto* screen = Window("InputPref")->GetComponent<InputWindowScreen>();
  EXPECT_EQ(screen->inputField->GetText(), "ABC");
  EXPECT_EQ(screen->headText->String(), "NAME");
  EXPECT_EQ(screen->hintText->String(), "letters only");
  EXPECT_EQ(screen->buttons.size(), 1u);
  // Ending the edit reports the field's text. The single entry in received also shows that neither
  // the key press nor the rebuild reported anything by itself.
  screen->OnEndEdit();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received.back(), "ABC") << "the callback hears the field of the new view";
}

TEST_F(WindowLayoutTest, ACollectionKeepsItsMedalsAndItsHead) {
  int returns = 0;
  // Six equal entries, so the loop below can compare every month with the same label and sprite.
  manager->ShowCollection("MEDALS", std::vector<CollectionData>(6, {UiSprites::kStar, "MAR 2024"}),
                          {{"Return to Callendar", 1, [&returns] { ++returns; }}});
  host.Advance(0.5);
  Rebuild("CollectionPref");
  auto* screen = Window("CollectionPref")->GetComponent<CollectionWindowScreen>();
  EXPECT_EQ(screen->headText->String(), "MEDALS");
  for (std::size_t i = 0; i < CollectionWindowScreen::kMonths; ++i) {
    EXPECT_EQ(screen->monthText[i]->String(), "MAR 2024") << i;
    EXPECT_EQ(screen->medalImage[i]->Sprite(), UiSprites::kStar) << i;
  }
  ASSERT_EQ(screen->buttons.size(), 1u);
  TapButton(screen->buttons[0]);
  EXPECT_EQ(returns, 1);
}

TEST_F(WindowLayoutTest, AResultKeepsItsLinesItsBadgeAndSavesOnlyOnce) {
  int saves = 0;
  int newGames = 0;
  // Replaces the save service with a counter before the window is shown, so that the save made by
  // showing the result is counted too.
  manager->services.saveSettings = [&saves] { ++saves; };
  Settings().isGameWon = true;
  const auto white = platform::Color::White();
  // The rows are score, time and moves, each with the current value, its mark flag and the best
  // value. Only the time row sets the flag, hence the check of recordMarks[1] below.
  manager->ShowResult("Deal 617", {{"1250", white, false, "1400", white},
                                   {StringsConvert::ConvertToMinutesSeconds(75), white, true,
                                    StringsConvert::ConvertToMinutesSeconds(62), white},
                                   {"96", white, false, "88", white}},
                      true, {{"New Game ", 2, [&newGames] { ++newGames; }}});
  host.Advance(1.0);
  // Pins the count at 1 before the rebuild; without this, the later check could not tell a second
  // save from a late first one.
  ASSERT_EQ(saves, 1);
  Rebuild("ResultPref");
  auto* screen = Window("ResultPref")->GetComponent<ResultWindowScreen>();
  EXPECT_EQ(screen->dealText->String(), "Deal 617");
  EXPECT_EQ(screen->headingText->String(), "YOU WON!");
  EXPECT_EQ(screen->currentScoreText->String(), "1250");
  EXPECT_EQ(screen->bestMovesText->String(), "88");
  EXPECT_TRUE(screen->eff_HighScrore->ActiveSelf()) << "the new best time's badge stays up";
  ASSERT_EQ(screen->recordMarks.size(), 3u);
  EXPECT_TRUE(screen->recordMarks[1]->ActiveSelf()) << "and so does its row's mark";
  EXPECT_EQ(saves, 1) << "a new view is no new result";
  ASSERT_EQ(screen->buttons.size(), 1u);
  TapButton(screen->buttons[0]);
  EXPECT_EQ(newGames, 1);
}

TEST_F(WindowLayoutTest, TheWinWindowTakesItsNewEffectAndStillClosesOnTime) {
  int closed = 0;
  manager->ShowWin([&closed] { ++closed; });
  host.Advance(1.0);
  Rebuild("WinPref");
  platform::Node* window = Window("WinPref");
  auto* screen = window->GetComponent<WinWindowsScreen>();
  // The screen's pointer must be the node now under the window; one kept from the old view would
  // differ.
  EXPECT_EQ(screen->winEffect, window->FindChild("WinEffect"));
  EXPECT_TRUE(screen->winEffect->ActiveInHierarchy());
  // The window has already been up for about 1.1 seconds, so a further kShowSeconds takes it past
  // its end. The count of 1 shows that the rebuild neither lost nor doubled the closing callback.
  host.Advance(WinWindowsScreen::kShowSeconds);
  EXPECT_EQ(Window("WinPref"), nullptr);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace ui
