#include <gtest/gtest.h>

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
  ResultWindowsTest() {
    manager->services.saveSettings = [this] { ++saves; };
    manager->services.isBestTime = [this] { return bestTime; };
  }

  void ShowWonResult() {
    Settings().isGameWon = true;
    const auto white = platform::Color::White();
    manager->ShowResult("", {{"1250", white, false, "1400", white},
                             {StringsConvert::ConvertToMinutesSeconds(75), white, false,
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
  host.Advance(0.4);
  EXPECT_FALSE(effect->ActiveSelf());
  EXPECT_EQ(saves, 0);
  host.Advance(0.2);
  EXPECT_TRUE(effect->ActiveSelf());
  EXPECT_EQ(saves, 1);
  host.Advance(0.6);
  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("ui_result_best_time.png")));
}

TEST_F(ResultWindowsTest, ABestTimeWithoutAnEffectStopsWithoutSaving) {
  manager->templates.Register("ResultPref", [](platform::Node& window) {
    ResultWindowScreen::BuildTemplate(window);
    window.GetComponent<ResultWindowScreen>()->eff_HighScrore = nullptr;
  });
  bestTime = true;
  ShowWonResult();
  host.Advance(1.0);
  EXPECT_EQ(saves, 0);
}

TEST_F(ResultWindowsTest, ALostGameSavesAtOnceEvenWithABestTime) {
  bestTime = true;
  Settings().isGameWon = false;
  manager->ShowResult("", {}, false, {});
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(Screen()->isList);
  EXPECT_FALSE(Screen()->isWin);
}

TEST_F(ResultWindowsTest, TheWindowScaleResetsWhenTheOrientationFlips) {
  bool vertical = true;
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
  hud.VisibleButtonComplete(true);
  ASSERT_TRUE(hud.buttonAutoComplete[0]->ActiveSelf());
  int celebrations = 0;
  manager->ShowWin([&celebrations] { ++celebrations; });
  EXPECT_EQ(save.cleared, std::vector<bool>{true});
  EXPECT_FALSE(hud.buttonAutoComplete[0]->ActiveSelf());
  host.Advance(1.0);
  host.Render();
  EXPECT_TRUE(host.SavePng(OutputPath("ui_win_window.png")));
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

TEST_F(ResultWindowsTest, CollectionNeedsExactlySixMonths) {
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
  host.Key(platform::Key::C);
  host.Key(platform::Key::Enter);
  EXPECT_EQ(received, std::vector<std::string>{"ABC"});
  Tap(*Find("InputPref")->FindDescendant("Delete"));
  EXPECT_EQ(received.size(), 1u);
  screen->OnEndEdit();
  EXPECT_EQ(received.back(), "");
}

}  // namespace
}  // namespace ui
