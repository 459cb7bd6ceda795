/*
 * Checks the windows that tell a player something or ask for an answer: result, win, dialog,
 * collection and text input. The tests open each one through the window manager, move the host's
 * clock by hand and then read the nodes, the callbacks and in places the rendered pixels. Saving
 * is replaced by a counter in the fixture, so the moment of a save can be placed between two clock
 * steps. Services and replaced templates are put in place before the window that uses them is
 * shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "UiFixture.h"
#include "platform/scene/Image.h"
#include "table/ITableSaveData.h"
#include "ui/StringsConvert.h"
#include "ui/hud/HUDController.h"
#include "ui/windows/CollectionWindowScreen.h"
#include "ui/windows/InputWindowScreen.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/ResultWindowScreen.h"

namespace ui {
namespace {

using testing::UiFixture;

class ResultWindowsTest : public UiFixture {
 protected:
  // Counts saves instead of making them, so a test can tell whether and when a window asked for
  // one.
  ResultWindowsTest() {
    manager->services.saveSettings = [this] { ++saves; };
  }

  // Rows go in as score, time and moves, each with this game's text first and the best one after
  // the flag that marks a new record. The times are 75 and 62 seconds, shown as 01:15 and 01:02.
  // bestTime is read here, so a test sets it before the call.
  void ShowWonResult() {
    Settings().isGameWon = true;
    const auto white = platform::Color::White();
    manager->ShowResult("", {{"1250", white, false, "1400", white},
                             {StringsConvert::ConvertToMinutesSeconds(75), white, bestTime,
                              StringsConvert::ConvertToMinutesSeconds(62), white},
                             {"96", white, false, "88", white}},
                        true, {{"New Game ", 2, [this] { ++newGames; }}});
  }
  ResultWindowScreen* Screen() { return Find("ResultPref")->GetComponent<ResultWindowScreen>(); }

  int saves = 0;
  int newGames = 0;
  bool bestTime = false;
};

TEST_F(ResultWindowsTest, LinesFillThisGameAgainstBestAndTheButtonDealsByTap) {
  ShowWonResult();
  host.Advance(0.5);
  ResultWindowScreen* screen = Screen();
  EXPECT_EQ(screen->currentScoreText->String(), "1250");
  EXPECT_EQ(screen->bestScoreText->String(), "1400");
  EXPECT_EQ(screen->currentTimeText->String(), "01:15");
  EXPECT_EQ(screen->bestTimeText->String(), "01:02");
  EXPECT_EQ(screen->currentMovesText->String(), "96");
  EXPECT_EQ(screen->bestMovesText->String(), "88");
  ASSERT_EQ(screen->buttons.size(), 1u);
  EXPECT_EQ(screen->buttons[0]->text->String(), "New Game ");
  EXPECT_EQ(screen->buttons[0]->image->Sprite(), UiSprites::ButtonSkin(2));
  EXPECT_EQ(saves, 1);

  // Press and release are sent apart so the darker tint can be seen in between; the deal is
  // counted after the release.
  host.PointerDown(host.ScreenCenterOf(screen->buttons[0]->GetNode()));
  EXPECT_EQ(screen->buttons[0]->image->GetColor(), (platform::Color{0.75f, 0.75f, 0.75f, 1}));
  host.PointerUp(host.ScreenCenterOf(screen->buttons[0]->GetNode()));
  EXPECT_EQ(newGames, 1);
  EXPECT_EQ(screen->buttons[0]->image->GetColor(), platform::Color::White());
  // A button never closes its window by itself.
  EXPECT_EQ(manager->OpenWindows(), std::vector<std::string>{"ResultPref"});

  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("ui_result_window.png")));
}

TEST_F(ResultWindowsTest, ANewBestTimeShowsItsEffectHalfASecondInThenSaves) {
  bestTime = true;
  ShowWonResult();
  platform::Node* effect = Screen()->eff_HighScrore;
  // The steps of 0.4 and 0.2 end at 0.4 and 0.6 seconds, one on each side of the half second. The
  // save must wait for the effect, so the count is still 0 at the first stop.
  host.Advance(0.4);
  EXPECT_FALSE(effect->ActiveSelf());
  EXPECT_EQ(saves, 0);
  host.Advance(0.2);
  EXPECT_TRUE(effect->ActiveSelf());
  EXPECT_EQ(effect->FindChild("Text")->GetComponent<platform::Text>()->String(), "NEW BEST TIME!");
  EXPECT_EQ(saves, 1);
  // Only the time's row is marked.
  ASSERT_EQ(Screen()->recordMarks.size(), 3u);
  EXPECT_FALSE(Screen()->recordMarks[0]->ActiveSelf());
  EXPECT_TRUE(Screen()->recordMarks[1]->ActiveSelf());
  EXPECT_FALSE(Screen()->recordMarks[2]->ActiveSelf());
  host.Advance(0.6);
  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("ui_result_best_time.png")));
}

// The panel ends just below the button, and the button follows the badge's slot closely, in
// either orientation.
TEST_F(ResultWindowsTest, ThePanelFitsTheRowsTheBadgeAndTheButton) {
  struct Case {
    const char* name;
    int width;
    int height;
  };
  const Case cases[] = {{"portrait", kWidth, kHeight}, {"landscape", kHeight, kWidth}};
  bestTime = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.Resize(c.width, c.height);
    ShowWonResult();
    host.Advance(1.2);
    const platform::Rect panel = Find("ResultPref")->FindDescendant("Panel")->WorldRect();
    const platform::Rect moves = Find("MovesRow")->WorldRect();
    const platform::Rect badge = Screen()->eff_HighScrore->WorldRect();
    ASSERT_EQ(Screen()->buttons.size(), 1u);
    const platform::Rect button = Screen()->buttons[0]->GetNode().WorldRect();
    ASSERT_TRUE(Screen()->eff_HighScrore->ActiveSelf());
    // Heights grow upwards here, so a top smaller than another's bottom means lying wholly below
    // it. For a button 40 high, the gap above may be at most 20 and the margin below it at most
    // 30.
    EXPECT_LT(badge.Top(), moves.Bottom());
    EXPECT_LT(button.Top(), badge.Bottom());
    EXPECT_LE(badge.Bottom() - button.Top(), button.height * 0.5f) << "gap above the button";
    EXPECT_GT(button.Bottom(), panel.Bottom());
    EXPECT_LE(button.Bottom() - panel.Bottom(), button.height * 0.75f) << "margin under the button";
    host.Render();
    EXPECT_TRUE(host.SavePng(OutputPath(std::string("ui_result_fit_") + c.name + ".png")));
    manager->Close();
    host.Advance(0.6);
  }
}

TEST_F(ResultWindowsTest, ABestTimeWithoutAnEffectStopsWithoutSaving) {
  // Registering under the same name replaces the usual template, and has to come before the window
  // is shown. Building the usual one and then clearing the pointer leaves everything but the
  // effect in place.
  manager->templates.Register("ResultPref", [](platform::Node& window) {
    ResultWindowScreen::BuildTemplate(window);
    window.GetComponent<ResultWindowScreen>()->eff_HighScrore = nullptr;
  });
  bestTime = true;
  ShowWonResult();
  host.Advance(1.0);
  // The save of a best time hangs on the effect: without it none comes in a full second, though an
  // ordinary win has saved by half a second.
  EXPECT_EQ(saves, 0);
}

TEST_F(ResultWindowsTest, ALostGameSavesAtOnceEvenWithABestTime) {
  bestTime = true;
  Settings().isGameWon = false;
  manager->ShowResult("", {}, false, {});
  // The clock has not moved since ShowResult, so the save was made inside that call.
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(Screen()->isList);
  EXPECT_FALSE(Screen()->isWin);
}

TEST_F(ResultWindowsTest, TheWindowScaleResetsWhenTheOrientationFlips) {
  bool vertical = true;
  // The orientation is read through a reference to the local flag, so the test turns the device by
  // changing the flag, without resizing the host.
  manager->services.isVertical = [&vertical] { return vertical; };
  ShowWonResult();
  host.Advance(0.1);
  EXPECT_TRUE(Screen()->isVertical);
  Screen()->GetNode().SetLocalScale(0.5f);
  vertical = false;
  host.Advance(0.05);
  EXPECT_FALSE(Screen()->isVertical);
  EXPECT_EQ(Screen()->GetNode().LocalScale(), (platform::Vec2{1, 1}));
}

// Records the argument of each clear, so one list shows both how often the moves were emptied and
// with which value.
class FakeTableSave : public table::ITableSaveData {
 public:
  void ClearAllDataCard(bool resetDaily) override { cleared.push_back(resetDaily); }
  void UpdateDailyChallenge() override {}
  std::vector<bool> cleared;
};

TEST_F(ResultWindowsTest, WinWindowEmptiesTheMovesHidesAutoCompleteAndClosesAfterFourSeconds) {
  FakeTableSave save;
  manager->services.tableSave = &save;
  HUDController& hud = HUDController::Ensure(world);
  manager->services.hud = &hud;
  hud.VisibleButtonComplete(true);
  // The button has to be showing first, or the later check that it is hidden would prove nothing.
  ASSERT_TRUE(hud.buttonAutoComplete[0]->ActiveSelf());
  int celebrations = 0;
  manager->ShowWin([&celebrations] { ++celebrations; });
  EXPECT_EQ(save.cleared, std::vector<bool>{true});
  EXPECT_FALSE(hud.buttonAutoComplete[0]->ActiveSelf());
  host.Advance(1.0);
  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("ui_win_window.png")));
  // 1.0 and 2.9 make 3.9 seconds, just short of four; the next 0.2 passes it. The callback must
  // come once, and the window be gone by then.
  host.Advance(2.9);
  EXPECT_EQ(celebrations, 0);
  host.Advance(0.2);
  EXPECT_EQ(celebrations, 1);
  EXPECT_TRUE(manager->OpenWindows().empty());
}

TEST_F(ResultWindowsTest, DialogShowsItsTextsAndButtonsInOrder) {
  int ok = 0;
  manager->ShowDialog("EXIT FROM SOLUTION", "Would you like to retry this game?",
                      {{"New Game", 2, [&ok] { ++ok; }}, {"Restart", 0, [] {}}});
  host.Advance(0.5);
  platform::Node* dialog = Find("DialogPref");
  EXPECT_EQ(TextOf(dialog->FindDescendant("Title")), "EXIT FROM SOLUTION");
  EXPECT_EQ(TextOf(dialog->FindDescendant("Info")), "Would you like to retry this game?");
  platform::Node* row = dialog->FindDescendant("Buttons");
  ASSERT_EQ(row->ChildCount(), 2u);
  auto* first = row->Child(0)->GetComponent<ResultButtonIniter>();
  auto* second = row->Child(1)->GetComponent<ResultButtonIniter>();
  EXPECT_EQ(first->text->String(), "New Game");
  EXPECT_EQ(second->image->Sprite(), UiSprites::ButtonSkin(0));
  EXPECT_LT(first->GetNode().LocalPosition().x, second->GetNode().LocalPosition().x);
  Tap(first->GetNode());
  EXPECT_EQ(ok, 1);
}

// Generated windows keep their buttons inside the panel, apart, and each caption inside its
// button: the pixels just past a button's ends, at its caption's height, are the panel's own.
TEST_F(ResultWindowsTest, ButtonsAndTheirCaptionsFitTheirWindows) {
  struct Case {
    const char* name;
    const char* templateName;
    const char* file;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"collection", "CollectionPref", "collection",
       [this] {
         manager->ShowCollection("Collection", std::vector<CollectionData>(6, {UiSprites::kStar, "MAR 2024"}),
                                 {{"Return to Callendar", 1, {}}});
       }},
      {"review prompt", "DialogPref", "review",
       [this] {
         manager->ShowDialog("REVIEW THIS GAME", "Thanks for playing",
                             {{"Rate Us", 1, {}}, {"Later", 0, {}}, {"No, thanks", 2, {}}});
       }},
      {"exit from solution", "DialogPref", "exit_solution",
       [this] { manager->ShowDialog("EXIT FROM SOLUTION", "Retry?", {{"New Game", 2, {}}, {"Restart", 0, {}}}); }},
  };
  auto inside = [](platform::Rect inner, platform::Rect outer) {
    return inner.Left() >= outer.Left() && inner.Right() <= outer.Right() && inner.Bottom() >= outer.Bottom() &&
           inner.Top() <= outer.Top();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    host.Advance(0.6);
    host.Render();
    platform::Node* window = Find(c.templateName);
    ASSERT_NE(window, nullptr);
    const platform::Rect panel = window->FindDescendant("Content")->WorldRect();
    const float panelLeft = world.CanvasToScreen({panel.Left(), 0}).x;
    // Starts at the panel's left edge, so the first button is held to the panel and each later one
    // to the right end of the one before.
    float previousRight = panel.Left();
    for (const auto& child : window->FindDescendant("Buttons")->Children()) {
      const platform::Rect button = child->WorldRect();
      EXPECT_TRUE(inside(button, panel)) << child->GetComponent<ResultButtonIniter>()->data.name;
      EXPECT_GE(button.Left(), previousRight) << "buttons apart";
      previousRight = button.Right();
      const platform::Vec2 bottomLeft = world.CanvasToScreen({button.Left(), button.Bottom()});
      const platform::Vec2 topRight = world.CanvasToScreen({button.Right(), button.Top()});
      // The mean of the two heights is the button's middle whichever way the screen counts its
      // rows.
      const int middle = static_cast<int>((bottomLeft.y + topRight.y) / 2);
      for (int y = middle - 8; y <= middle + 8; y += 4) {
        // The reference is taken at the same height, 24 pixels inside the panel's left edge, so a
        // panel whose colour changes from top to bottom still matches. That spot must stay free of
        // buttons and captions.
        const backends::Rgba8 clear = host.PixelAt(static_cast<int>(panelLeft) + 24, y);
        // Ten pixels on each side, from 3 to 12 beyond the button's ends; skipping the nearest
        // ones leaves room for rounding the ends to whole pixels.
        for (int d = 3; d <= 12; ++d) {
          for (const int x : {static_cast<int>(bottomLeft.x) - d, static_cast<int>(topRight.x) + d}) {
            const backends::Rgba8 p = host.PixelAt(x, y);
            // The largest difference among the three colours decides: differences of 5, 10 and 0
            // give 10, which is within 12.
            const int diff = std::max({std::abs(p.r - clear.r), std::abs(p.g - clear.g), std::abs(p.b - clear.b)});
            EXPECT_LE(diff, 12) << child->GetComponent<ResultButtonIniter>()->data.name << " spills at " << x << ","
                                << y;
          }
        }
      }
    }
    EXPECT_TRUE(host.SavePng(OutputPath(std::string("ui_buttons_") + c.file + ".png")));
    manager->Close();
    host.Advance(0.6);
  }
}

TEST_F(ResultWindowsTest, CollectionNeedsExactlySixMonths) {
  // Five entries do not let the exception out of ShowCollection: the window stays open without
  // buttons, and only the direct Build throws.
  manager->ShowCollection("MEDALS", std::vector<CollectionData>(5), {{"Close", 2, {}}});
  platform::Node* window = Find("CollectionPref");
  ASSERT_NE(window, nullptr);
  auto* screen = window->GetComponent<CollectionWindowScreen>();
  EXPECT_TRUE(screen->buttons.empty());
  EXPECT_THROW(screen->Build(), std::out_of_range);

  screen->collectionData.assign(6, {UiSprites::kCrown, "May"});
  screen->Build();
  EXPECT_EQ(screen->monthText[5]->String(), "May");
  EXPECT_EQ(screen->buttons.size(), 1u);
}

TEST_F(ResultWindowsTest, InputWindowHandsOverTypedTextAndClearsWithoutTelling) {
  std::vector<std::string> received;
  manager->ShowInput("NAME", "AB", "letters only", {}, [&received](const std::string& t) { received.push_back(t); });
  host.Advance(0.5);
  auto* screen = Find("InputPref")->GetComponent<InputWindowScreen>();
  // The key is added to the starting text AB, and Enter hands over the whole text, not just what
  // was typed.
  host.Key(platform::Key::C);
  host.Key(platform::Key::Enter);
  EXPECT_EQ(received, std::vector<std::string>{"ABC"});
  Tap(*Find("InputPref")->FindDescendant("Delete"));
  EXPECT_EQ(received.size(), 1u);
  // Delete emptied the field without a call; ending the edit is what hands over the empty text.
  screen->OnEndEdit();
  EXPECT_EQ(received.back(), "");
}

}  // namespace
}  // namespace ui
