#include <string>

#include "GameFixture.h"
#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "game/OrientationHooks.h"
#include "platform/scene/Node.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SmartOrientationStage.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/HideBottomPanelAnim.h"

namespace e2e {
namespace {

using solver::Move;
using solver::Place;

constexpr int kDeal = 1;
// The handler looks once a second, the piles follow a second later, long columns close up 3 s
// after a landscape application; a little more for the tweens to end.
constexpr double kTurnSeconds = 5.5;

// The game as the desktop runs it: the orientation handler follows the window's shape.
class RotationTest : public GameFixture {
 protected:
  void OnWorldMade() override {
    storage::GameSettings::instance().orientationType = storage::OrientationType::Auto;
    services::orientation::DeviceOrientationHandler::instance(*world).Setup(true, game::OrientationHooks(*world));
  }

  void Turn(bool landscape) {
    if (landscape) {
      host->Resize(1920, 1080);
    } else {
      host->Resize(kWidth, kHeight);
    }
  }

  bool Landscape() const { return world->GetOrientation() == platform::Orientation::Landscape; }

  // The piles as the table's links have them (foundations, free cells, columns, each bottom
  // first); checks on the way that the scene agrees with the links: each card drawn on the card
  // or slot it is linked to, at rest, over its pile. `when` names the moment in a failure.
  std::vector<std::vector<int>> Piles(const std::string& when) {
    const table::SolitaireStageViewHelperClass& view = app->View();
    std::vector<table::CardItem*> slots = view.foundationStacks;
    slots.insert(slots.end(), view.freeCellStacks.begin(), view.freeCellStacks.end());
    slots.insert(slots.end(), view.tableuStacks.begin(), view.tableuStacks.end());
    std::vector<std::vector<int>> piles;
    int cards = 0;
    for (const table::CardItem* slot : slots) {
      std::vector<int>& pile = piles.emplace_back();
      for (const table::CardItem* card : slot->getChildCardsList()) {
        pile.push_back(card->Id());
        ++cards;
        EXPECT_EQ(card->GetNode().Parent(), &card->parentCard()->GetNode()) << when << ": card " << card->Id();
        EXPECT_FALSE(card->isMoving) << when << ": card " << card->Id();
        EXPECT_NEAR(card->GetNode().WorldPosition().x, slot->GetNode().WorldPosition().x, 0.5f)
            << when << ": card " << card->Id() << " is off its pile";
      }
    }
    EXPECT_EQ(cards, 52) << when;
    return piles;
  }

  // A column's top card dragged to an empty free cell, counted by the game.
  void ExpectAMoveWorks(const std::string& when) {
    const int before = Stage().managerLogic->moves;
    const std::vector<table::CardItem*>& cells = app->View().freeCellStacks;
    int cell = 0;
    while (cell < 4 && (cells[static_cast<std::size_t>(cell)]->hasChildCard() ||
                        !cells[static_cast<std::size_t>(cell)]->GetNode().ActiveSelf())) {
      ++cell;
    }
    ASSERT_LT(cell, 4) << when << ": no empty free cell";
    std::string error;
    ASSERT_TRUE(Play(Move{Place::Column(0), Place::Cell(cell), 1}, &error)) << when << ": " << error;
    EXPECT_EQ(Stage().managerLogic->moves, before + 1) << when;
    Piles(when + ", after a move");
  }
};

TEST_F(RotationTest, TurningInTheMiddleOfADragKeepsTheGame) {
  Open(kDeal);
  ASSERT_FALSE(Landscape());
  const auto before = Piles("before the drag");
  table::CardItem* card = app->View().tableuStacks[0]->getChildestCard();
  const platform::Vec2 from = driver->GripPoint(*card);
  host->PointerDown(from);
  host->Advance(0.05);
  for (int i = 1; i <= 6; ++i) {
    host->PointerMove({from.x + 30.0f * static_cast<float>(i), from.y + 40.0f * static_cast<float>(i)});
    host->Advance(0.02);
  }
  Turn(true);
  host->Advance(kTurnSeconds);
  ASSERT_TRUE(Landscape());
  // Let go over the felt: the card goes back where it came from.
  host->PointerUp({from.x + 180.0f, from.y + 240.0f});
  driver->Settle();
  EXPECT_EQ(Piles("after a drag held through the turn"), before);
  ExpectAMoveWorks("landscape");
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-rotation-landscape.png")));

  Turn(false);
  host->Advance(kTurnSeconds);
  ASSERT_FALSE(Landscape());
  Piles("back in portrait");
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-rotation-portrait.png")));
  ExpectAMoveWorks("portrait");
}

TEST_F(RotationTest, TurningInTheMiddleOfTheDealKeepsTheGame) {
  Open(kDeal);
  const auto dealt = Piles("the first deal");
  Stage().OnRestartPressed();
  host->Advance(0.4);
  ASSERT_FALSE(app->View().IsDealt()) << "the deal should still be under way";
  Turn(true);
  host->Advance(kTurnSeconds);
  driver->Settle();
  ASSERT_TRUE(Landscape());
  EXPECT_EQ(Piles("after a deal through the turn"), dealt);
  ExpectAMoveWorks("after the deal");
}

TEST_F(RotationTest, TurningWhileAHintPlaysKeepsTheGame) {
  Open(kDeal);
  Turn(true);
  host->Advance(kTurnSeconds);
  ASSERT_TRUE(Landscape());
  const auto before = Piles("before the hint");
  app->Hud().OnHintsPressed();
  host->Advance(0.1);
  Turn(false);
  host->Advance(kTurnSeconds);
  driver->Settle();
  ASSERT_FALSE(Landscape());
  EXPECT_EQ(Piles("after a hint through the turn"), before);
  ExpectAMoveWorks("after the hint");
}

TEST_F(RotationTest, TurningDuringAutomaticCompletionKeepsTheGame) {
  Open(kDeal);
  const std::vector<Move> moves = Solution(kDeal);
  std::size_t played = 0;
  while (played < moves.size() && !driver->AutoCompleteShown()) {
    std::string error;
    ASSERT_TRUE(Play(moves[played], &error)) << "move " << played + 1 << ": " << error;
    ++played;
  }
  ASSERT_TRUE(driver->AutoCompleteShown());
  app->Hud().OnPressAutoComplete();
  host->Advance(0.3);
  Turn(true);
  host->Advance(0.6);
  Turn(false);
  host->Advance(kTurnSeconds);
  Turn(true);
  RunUntil([this] { return Stage().managerLogic->isGameWin; });
  ASSERT_TRUE(Landscape());
  const auto piles = Piles("after completing through two turns");
  for (std::size_t foundation = 0; foundation < 4; ++foundation) {
    EXPECT_EQ(piles[foundation].size(), 13u) << "foundation " << foundation;
  }
  // The won game's HUD stays hidden through a turn.
  RunUntil([this] { return app->Hud().WinGame; });
  Turn(false);
  host->Advance(1.5);
  ASSERT_FALSE(Landscape());
  EXPECT_FALSE(app->Hud().portraitLayout->ActiveSelf());
  EXPECT_FALSE(app->Hud().landSpaceLayout->ActiveSelf());
}

TEST_F(RotationTest, TheTablesCanvasSlidesTheHudsBottomPanel) {
  Open(kDeal);
  auto* stage = app->View().GetNode().GetComponent<table::SmartOrientationStage>();
  ASSERT_NE(stage, nullptr);
  stage->ToggleBottomPanel();
  EXPECT_FALSE(app->Hud().isBottomPanelShown);
  stage->ToggleBottomPanel();
  EXPECT_TRUE(app->Hud().isBottomPanelShown);
}

// The whole game, HUD and all, as each window shape shows it, both hands; the pictures are kept
// to be looked at. Every pile and every HUD button lies inside the window. Each shape is drawn at
// half its size: the checks are in canvas units, and a quarter of the pixels draws in a quarter
// of the time.
TEST_F(RotationTest, EveryShapeShowsTheWholeTable) {
  struct Shape {
    const char* name;
    int width;
    int height;
  };
  const Shape shapes[] = {{"1920x1080", 960, 540}, {"1280x720", 640, 360}, {"2560x1080", 1280, 540}, {"1080x1920", 540, 960}};
  Open(kDeal);
  for (const bool left : {false, true}) {
    storage::GameSettings::instance().isHandSet = left;
    for (const Shape& shape : shapes) {
      host->Resize(shape.width, shape.height);
      host->Advance(kTurnSeconds);
      app->View().ApplyOrientationLayout(app->View().IsPortrait());
      app->Hud().RefreshLayout();
      host->Advance(0.5);
      const std::string name = std::string(shape.name) + (left ? "_left" : "_right");
      const platform::Vec2 canvas = world->CanvasSize();
      const platform::Rect window{-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y};
      const auto inside = [&window](const platform::Rect& r) {
        return r.Left() >= window.Left() - 0.5f && r.Right() <= window.Right() + 0.5f &&
               r.Bottom() >= window.Bottom() - 0.5f && r.Top() <= window.Top() + 0.5f;
      };
      const table::SolitaireStageViewHelperClass& view = app->View();
      for (const auto* group : {&view.tableuStacks, &view.foundationStacks, &view.freeCellStacks}) {
        for (const table::CardItem* slot : *group) {
          EXPECT_TRUE(inside(slot->GetNode().WorldRect())) << name << ": " << slot->GetNode().Name();
        }
      }
      const ui::HUDController& hud = app->Hud();
      for (const platform::Node* layout : {hud.portraitLayout, hud.landSpaceLayout}) {
        if (!layout->ActiveInHierarchy()) continue;
        for (const char* button : {"Menu", "Play", "Undo", "Hint", "Settings"}) {
          const platform::Node* node = layout->FindDescendant(button);
          ASSERT_NE(node, nullptr) << button;
          EXPECT_TRUE(inside(node->WorldRect())) << name << ": " << button;
        }
      }
      if (hud.landSpaceLayout->ActiveInHierarchy()) {
        // The bar spans the window and the strip stands at its right edge, however wide.
        const platform::Rect bar = hud.landSpaceLayout->FindChild("TopPanel")->WorldRect();
        EXPECT_NEAR(bar.width, canvas.x, 1.0f) << name;
        const platform::Rect strip = hud.bottomPanelLandscape->GetNode().WorldRect();
        EXPECT_NEAR(strip.Right(), window.Right(), 1.0f) << name;
      }
      host->Render();
      EXPECT_TRUE(host->SavePng(OutputPath("e2e-shape-" + name + "-half.png")));
    }
  }
}

}  // namespace
}  // namespace e2e
