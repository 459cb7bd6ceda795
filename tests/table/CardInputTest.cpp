#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InputFixture.h"
#include "table/SimpleEffectAbstract.h"

namespace table::testing {
namespace {

class DropTest : public InputFixture {};

// Drops of column 0's top card straight below column 2's top card, at a distance measured in
// drop radii (1.5 column widths).
struct DropCase {
  const char* name;
  float radii;  // how far below column 2's top card: this many drop radii ...
  float units;  // ... and this many canvas units more
  bool reaches;
};

class DropRadiusTest : public DropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropRadiusTest, OnlyPilesWithinOneAndAHalfColumnsAreOffered) {
  Deal(617);
  const float radius = 1.5f * (Position(Column(1)) - Position(Column(0))).Length();
  ASSERT_FLOAT_EQ(view->maxRadiusToAttach, radius);
  CardItem* dragged = Top(0);
  CardItem* lyingOn = dragged->parentCard();
  CardItem* target = Top(2);
  const float below = GetParam().radii * radius + GetParam().units;

  DragTo(dragged, Position(target) - platform::Vec2{0.0f, below});

  ASSERT_EQ(actions.drops.size(), 1u);
  const auto& drop = actions.drops[0];
  EXPECT_EQ(drop.id, dragged->Id());
  EXPECT_EQ(drop.parent, lyingOn->Id());
  if (GetParam().reaches) {
    ASSERT_FALSE(drop.nearest.empty());
    EXPECT_EQ(drop.nearest.front(), target->Id());
  } else {
    EXPECT_TRUE(drop.nearest.empty());
  }
  // The card still lies where it lay, so a refused drop only has to put it back in place, and
  // a drag is no tap.
  EXPECT_EQ(dragged->parentCard(), lyingOn);
  EXPECT_TRUE(actions.clicks.empty());
  EXPECT_TRUE(dragged->allowClick());
  EXPECT_EQ(view->movementManager->followTransform, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, DropRadiusTest,
                         // One screen pixel is two canvas units: "just" is one pixel.
                         ::testing::Values(DropCase{"OnTheTopCard", 0.0f, 0.0f, true},
                                           DropCase{"OnePixelInside", 1.0f, -2.0f, true},
                                           DropCase{"OnePixelBeyond", 1.0f, 2.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropTest, TheDraggedCardFollowsTheFingerBehindThePartialBlocker) {
  Deal(617);
  CardItem* dragged = Top(0);
  const platform::Vec2 goal{0.0f, -300.0f};
  host->PointerDown(Touch(dragged));
  host->PointerMove(world->CanvasToScreen(goal));
  EXPECT_TRUE(tableHud.partialShown);
  EXPECT_FALSE(dragged->allowClick());
  const float start = (Position(dragged) - goal).Length();
  world->Advance(0.05);
  // A smooth damp of 0.05 s covers most of the way in one smoothing time, and all of it soon.
  EXPECT_LT((Position(dragged) - goal).Length(), 0.5f * start);
  world->Advance(0.5);
  EXPECT_LT((Position(dragged) - goal).Length(), 1.0f);
  host->PointerUp(world->CanvasToScreen(goal));
  EXPECT_FALSE(tableHud.partialShown);
  ASSERT_EQ(actions.drops.size(), 1u);
}

TEST_F(DropTest, AFreeCellAndAColumnAtTheSameDistanceKeepOnlyTheColumn) {
  Deal(617);
  EmptyColumnOnto(4, 5);
  // Free cell 0 laid over column 4's empty slot: wherever the card comes down, the two are at
  // the very same distance from it.
  FreeCell(0)->GetNode().SetWorldPosition(Column(4)->GetNode().WorldPosition());
  const platform::Vec2 near = Position(Column(4)) + platform::Vec2{30.0f, 40.0f};

  DragTo(Top(0), near);

  ASSERT_EQ(actions.drops.size(), 1u);
  const std::vector<int>& nearest = actions.drops[0].nearest;
  ASSERT_FALSE(nearest.empty());
  EXPECT_EQ(nearest.front(), Column(4)->Id());
  EXPECT_EQ(std::count(nearest.begin(), nearest.end(), FreeCell(0)->Id()), 0);
  // Free cell 1 stands apart, so it is still offered.
  EXPECT_EQ(std::count(nearest.begin(), nearest.end(), FreeCell(1)->Id()), 1);
}

TEST_F(DropTest, TheOwnPileAndOccupiedFreeCellsAreNoTargets) {
  Deal(617);
  Place(Top(5), FreeCell(1));
  CardItem* dragged = Top(0);
  view->maxRadiusToAttach = 100000.0f;
  const std::vector<int> all = view->getNearestCards(dragged);
  EXPECT_EQ(std::count(all.begin(), all.end(), dragged->Id()), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), FreeCell(1)->Id()), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), FreeCell(0)->Id()), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), Top(1)->Id()), 1);
}

class TapTest : public InputFixture {};

TEST_F(TapTest, ACardOnAFoundationNeitherTapsNorDrags) {
  Deal(617);
  CardItem* card = Top(0);
  Place(card, view->foundationStacks[0]);
  const platform::Vec2 home = Position(card);

  Tap(card);
  EXPECT_TRUE(actions.clicks.empty());

  DragTo(card, Position(Top(2)));
  EXPECT_TRUE(actions.drops.empty());
  EXPECT_EQ(Position(card), home);
  EXPECT_EQ(view->movementManager->followTransform, nullptr);
  EXPECT_FALSE(tableHud.partialShown);
}

TEST_F(TapTest, ALockedCardDeepInAColumnIgnoresTheTap) {
  Deal(617);
  CardItem* deep = ColumnCards(1)[2];
  deep->SetHide(true);

  Tap(deep);

  EXPECT_EQ(actions.anywhere, 0);
  EXPECT_TRUE(actions.clicks.empty());
  EXPECT_TRUE(deep->Hide());
  EXPECT_FALSE(deep->highlightEffect->IsShown());
  // The finger was still noticed.
  EXPECT_EQ(activity.notices, 2);
}

TEST_F(TapTest, ALockedColumnTopIsUnlockedByThePressAndTaps) {
  Deal(617);
  CardItem* top = Top(1);
  top->SetHide(true);

  host->PointerDown(Touch(top));
  EXPECT_FALSE(top->Hide());
  EXPECT_EQ(actions.anywhere, 1);
  EXPECT_TRUE(top->highlightEffect->IsShown());
  host->PointerUp(Touch(top));

  EXPECT_EQ(actions.clicks, (std::vector<RecordingCardActions::Click>{{top->Id(), top->parentCard()->Id()}}));
  EXPECT_FALSE(top->highlightEffect->IsShown());
}

TEST_F(TapTest, ALockedFreeCellCardIsUnlockedByThePress) {
  Deal(617);
  CardItem* card = Top(3);
  Place(card, FreeCell(2));
  card->SetHide(true);

  Tap(card);

  EXPECT_FALSE(card->Hide());
  EXPECT_EQ(actions.clicks, (std::vector<RecordingCardActions::Click>{{card->Id(), FreeCell(2)->Id()}}));
}

TEST_F(TapTest, PressingACardHighlightsItWithTheCardsOnIt) {
  Deal(617);
  CardItem* lower = ColumnCards(2)[5];
  lower->SetHide(false);
  CardItem* upper = Top(2);

  host->PointerDown(Touch(lower));
  EXPECT_TRUE(lower->highlightEffect->IsShown());
  EXPECT_TRUE(upper->highlightEffect->IsShown());
  host->PointerUp(Touch(lower));

  EXPECT_FALSE(lower->highlightEffect->IsShown());
  EXPECT_FALSE(upper->highlightEffect->IsShown());
  EXPECT_EQ(actions.clicks, (std::vector<RecordingCardActions::Click>{{lower->Id(), ColumnCards(2)[4]->Id()}}));
}

TEST_F(TapTest, TapsWaitForTheFirstDealAndAFaceDownCardNeverTaps) {
  Deal(617);
  view->prevClickCardBegin = true;
  Tap(Top(0));
  EXPECT_TRUE(actions.clicks.empty());

  view->prevClickCardBegin = false;
  Top(1)->firstOpenCard = false;
  Top(1)->openCard(false);
  Tap(Top(1));
  EXPECT_TRUE(actions.clicks.empty());

  Tap(Top(0));
  EXPECT_EQ(actions.clicks.size(), 1u);
}

TEST_F(TapTest, EveryPointerStepTellsTheFrameRateGovernor) {
  Deal(617);
  Tap(Top(0));
  // Down, up, and the tap itself.
  EXPECT_EQ(activity.notices, 3);
  EXPECT_EQ(activity.lastBonus, 0.0f);
  activity.notices = 0;
  DragTo(Top(0), {0.0f, -300.0f});
  // Down, the drag's start, each of its eight moves, and up.
  EXPECT_EQ(activity.notices, 1 + 1 + 8 + 1);
}

}  // namespace
}  // namespace table::testing

namespace table::testing {
namespace {

// Column 0 is, bottom to top, A♦ 2♦ K♠ Q♥ J♠ 10♥ 9♠. Carrying the run from the king off the 2♦
// shows the 2♦ clear; its lock, and the ace's dimming under it, wait for the drop. A refused drop
// puts the run back and the 2♦ dims again.
TEST_F(DropTest, TheCardADragUncoversShowsClearWhileTheRunIsCarried) {
  Deal(DeckWithColumn0({CardId(0, 1), CardId(0, 2), CardId(3, 13), CardId(1, 12), CardId(3, 11), CardId(1, 10),
                        CardId(3, 9)}));
  CardItem* king = Card(CardId(3, 13));
  CardItem* two = Card(CardId(0, 2));
  CardItem* ace = Card(CardId(0, 1));
  ASSERT_TRUE(two->Hide());
  ASSERT_FLOAT_EQ(two->DimLevel(), 0.7f);

  const platform::Vec2 away = world->CanvasToScreen({0.0f, -300.0f});
  host->PointerDown(Touch(king));
  host->PointerMove(away);
  world->Advance(0.2);
  ASSERT_EQ(view->clickedLast, king);
  EXPECT_FLOAT_EQ(two->DimLevel(), 1.0f);
  EXPECT_TRUE(two->Hide());
  EXPECT_TRUE(ace->Hide());
  EXPECT_FLOAT_EQ(ace->DimLevel(), 0.7f);

  host->PointerUp(away);
  ASSERT_EQ(actions.drops.size(), 1u);
  EXPECT_EQ(actions.drops[0].parent, two->Id());
  Place(king, two);
  world->Advance(0.2);
  EXPECT_TRUE(two->Hide());
  EXPECT_FLOAT_EQ(two->DimLevel(), 0.7f);
  EXPECT_FALSE(king->Hide());
}

TEST_F(DropTest, ACardLockedWhileCarriedIsStillDroppedAndNotLeftInMidAir) {
  Deal(617);
  CardItem* dragged = Top(0);
  host->PointerDown(Touch(dragged));
  host->PointerMove(world->CanvasToScreen({0.0f, -300.0f}));
  world->Advance(0.2);
  // Another card landing re-evaluates the dimming while the finger is down.
  dragged->SetHide(true);
  host->PointerUp(world->CanvasToScreen({0.0f, -300.0f}));

  ASSERT_EQ(actions.drops.size(), 1u);
  EXPECT_EQ(actions.drops[0].id, dragged->Id());
  EXPECT_EQ(view->movementManager->followTransform, nullptr);
  EXPECT_TRUE(dragged->allowClick());
  EXPECT_FALSE(tableHud.partialShown);
}

}  // namespace
}  // namespace table::testing
