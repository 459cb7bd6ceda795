// The table and its windows as a player's pointer and keys reach them: the felt between the
// cards, a refused drop, and the back key over the daily calendar.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "GameFixture.h"

#include "control/StatsSettings.h"
#include "control/stage/StageManager.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "table/CardItem.h"
#include "table/SimpleEffectAbstract.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/BackScreen.h"
#include "ui/windows/InputWindowScreen.h"
#include "ui/windows/ResultButtonIniter.h"

namespace e2e {
namespace {

constexpr int kDeal = 1;

class TableInputRouteTest : public GameFixture {
 protected:
  void TapNode(const platform::Node& node) {
    host->Tap(host->ScreenCenterOf(node));
    driver->Settle();
  }
};

// A press on the felt, away from every card, counts as the first action of the game and ends
// the hint's blinking, as a press on a card does.
TEST_F(TableInputRouteTest, APressOnTheFeltStartsTheGameAndStopsTheBlinking) {
  Open(kDeal);
  const platform::Node* felt = world->Root().FindChild("Felt");
  ASSERT_NE(felt, nullptr);
  std::optional<platform::Vec2> bare;
  for (int y = host->Height() - 40; y > 0 && !bare; y -= 40) {
    for (int x = 20; x < host->Width() && !bare; x += 40) {
      const platform::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
      if (world->Events().HitTestScreen(at) == felt) bare = at;
    }
  }
  ASSERT_TRUE(bare) << "no bare felt on the screen";
  ASSERT_TRUE(Stage().BlinkRandomHint());
  ASSERT_FALSE(app->View().blinkCards.empty());
  ASSERT_FALSE(storage::GameSettings::instance().isGameStarted);

  host->Tap(*bare);
  EXPECT_TRUE(storage::GameSettings::instance().isGameStarted);
  EXPECT_TRUE(app->View().blinkCards.empty());
  EXPECT_EQ(app->Stats().gamesPlayed[0], 1);
}

// 6S dragged onto 9C and let go there: the rules refuse it, and it glides home as an undone
// move does, rather than jumping there.
TEST_F(TableInputRouteTest, ARefusedDropGlidesBackToWhereTheCardLay) {
  Open(kDeal);
  table::CardItem* card = driver->CardAt(solver::Place::Column(0), 1);
  table::CardItem* home = card->parentCard();
  const platform::Vec3 before = card->GetNode().WorldPosition();
  const platform::Vec2 from = driver->GripPoint(*card);
  const platform::Vec2 to = driver->GripPoint(*driver->CardAt(solver::Place::Column(1), 1));
  host->PointerDown(from);
  host->Advance(1.0 / 60);
  for (int i = 1; i <= 10; ++i) {
    host->PointerMove({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10 + 60.0f});
    host->Advance(1.0 / 60);
  }
  host->Advance(0.3);
  host->PointerUp({to.x, to.y + 60.0f});
  host->Advance(1.0 / 60);
  const table::SmoothMovementManager& motion = *app->View().movementManager;
  EXPECT_EQ(card->parentCard(), home);
  EXPECT_TRUE(motion.isMoving()) << "on its way back";
  EXPECT_EQ(motion.currentSpeedType, table::Speed::Undo);
  EXPECT_GT((card->GetNode().WorldPosition() - before).Length(), 50.0f) << "not yet home";
  driver->Settle();
  EXPECT_LT((card->GetNode().WorldPosition() - before).Length(), 0.5f);
  EXPECT_TRUE(Stage().executor.executedCommands.empty()) << "nothing to undo";
}

// Calendar, Nickname, Cancel, then Escape: the back key closes the calendar still on screen
// instead of quitting, and only the bare table's back key quits.
TEST_F(TableInputRouteTest, BackKeyAfterADialogOverTheCalendarClosesTheCalendar) {
  Open(kDeal);
  int quits = 0;
  ui::BackScreen::instance()->onQuit = [&quits] { ++quits; };
  ASSERT_TRUE(driver->ChoosePlayMenu("Daily Challenge"));
  platform::Node* calendar = Find("CalendarPref");
  ASSERT_NE(calendar, nullptr);
  TapNode(*calendar->FindDescendant("Nickname"));
  platform::Node* input = Find("InputPref");
  ASSERT_NE(input, nullptr);
  const auto& buttons = input->GetComponent<ui::InputWindowScreen>()->buttons;
  ASSERT_FALSE(buttons.empty());
  ASSERT_EQ(buttons[0]->text->String(), "Cancel");
  TapNode(buttons[0]->GetNode());
  ASSERT_EQ(OpenWindows(), std::vector<std::string>{"CalendarPref"});

  host->Key(platform::Key::Escape);
  driver->Settle();
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(OpenWindows().empty());
  host->Key(platform::Key::Escape);
  EXPECT_EQ(quits, 1);
}

// The card a key selects is framed so a player sees it, on every table and with every face set:
// around it, pixels change from the unselected picture by a clear step of colour.
TEST_F(TableInputRouteTest, TheKeyboardSelectionShowsOnEveryTableAndFaceSet) {
  screenWidth = kSmallHeight;
  screenHeight = kSmallWidth;
  Open(kDeal);
  storage::GameSettings& settings = storage::GameSettings::instance();
  table::SolitaireStageViewHelperClass& view = app->View();
  const table::CardItem* card = driver->CardAt(solver::Place::Column(5), 1);
  ASSERT_NE(card, nullptr);
  // The card's rect on the screen, a few pixels wider all round: where a frame would be drawn.
  const platform::Rect r = card->GetNode().WorldRect();
  const platform::Vec2 a = world->CanvasToScreen({r.Left(), r.Top()});
  const platform::Vec2 b = world->CanvasToScreen({r.Right(), r.Bottom()});
  constexpr int kReach = 4;
  const int left = static_cast<int>(std::min(a.x, b.x)) - kReach;
  const int right = static_cast<int>(std::max(a.x, b.x)) + kReach;
  const int top = static_cast<int>(std::min(a.y, b.y)) - kReach;
  const int bottom = static_cast<int>(std::max(a.y, b.y)) + kReach;
  const auto picture = [&] {
    host->Render();
    std::vector<backends::Rgba8> pixels;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) pixels.push_back(host->PixelAt(x, y));
    }
    return pixels;
  };
  const int perimeter = 2 * ((right - left) + (bottom - top));
  for (int table = 0; table < static_cast<int>(storage::ImageSettings::instance().background.size()); ++table) {
    for (int faces = 0; faces < static_cast<int>(storage::ImageSettings::instance().cardFaceGroups.size()); ++faces) {
      SCOPED_TRACE("table " + std::to_string(table) + ", faces " + std::to_string(faces));
      settings.visualPlayBackgroundSet = table;
      settings.visualCardFace = faces;
      view.ShowBackground();
      view.ChangeCardFace();
      const auto before = picture();
      host->Key(platform::Key::Num6);
      ASSERT_TRUE(card->highlightEffect->IsShown());
      const auto after = picture();
      int changed = 0;
      for (std::size_t i = 0; i < before.size(); ++i) {
        const int step = std::abs(before[i].r - after[i].r) + std::abs(before[i].g - after[i].g) +
                         std::abs(before[i].b - after[i].b);
        if (step >= 120) ++changed;
      }
      EXPECT_GE(changed, 2 * perimeter) << "a frame two pixels wide all round stands out";
      if (table == 0 && faces == 0) {
        EXPECT_TRUE(host->SavePng(OutputPath("windows") / "keyboard_selection.png"));
      }
      host->Key(platform::Key::Num6);
      ASSERT_FALSE(card->highlightEffect->IsShown()) << "the same key lets it go";
    }
  }
}

}  // namespace
}  // namespace e2e
