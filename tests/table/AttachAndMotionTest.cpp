/*
 * Checks how cards on a dealt table attach to one another and how they glide from place to place.
 * Each case starts from deal 617, so the same cards lie in the same places. Motions start through
 * the view or directly on its movement manager, and the world's clock moves only when a test
 * advances it. A step of a few hundredths of a second catches a card in flight, while half a
 * second or more lets its motion finish.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/scene/Node.h"

namespace table::testing {
namespace {

using AttachTest = TableFixture;
using MotionTest = TableFixture;

TEST_F(AttachTest, AttachingOntoACardThatCarriesAnotherAsksForANewGameAndRaises) {
  Deal(617);
  CardItem* card = Top(0);
  // The front of the list is the deepest card of the column, so its child slot is already taken.
  CardItem* target = ColumnCards(1).front();  // carries the rest of column 1
  try {
    view->attachCard(card, target);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "Can't attach card id " + std::to_string(card->Id()) + " to card id " +
                                         std::to_string(target->Id()) + ". It already contains a card!");
  }
  EXPECT_EQ(hudActions.newGames, 1);
  // The refused card stays where it was: in a column of seven, size - 2 is index 5, the card just
  // under the top one at index 6.
  EXPECT_EQ(card->parentCard(), ColumnCards(0)[ColumnCards(0).size() - 2]);
}

TEST_F(AttachTest, AttachingToTheCardAlreadyCarryingItPasses) {
  Deal(617);
  CardItem* card = Top(0);
  CardItem* parent = card->parentCard();
  // The parent does carry a card here, but it is this same one, so the refusal must tell its own
  // child from another card.
  EXPECT_NO_THROW(view->attachCard(card, parent));
  EXPECT_EQ(hudActions.newGames, 0);
  EXPECT_EQ(parent->childCard(), card);
  EXPECT_EQ(card->GetNode().Parent(), &parent->GetNode());
}

TEST_F(MotionTest, ClearAllMovesPutsMovingCardsAtTheirDestinationsAtOnce) {
  Deal(617);
  CardItem* a = Top(0);
  CardItem* b = Top(1);
  CardItem* ontoA = Top(2);
  view->MoveCard(a, ontoA, true, false, {});
  view->MoveCard(b, FreeCell(0), true, false, {});
  world->Advance(0.02);
  // Both motions must still be running, or ClearAllMoves would have nothing to finish.
  ASSERT_TRUE(a->isMoving);
  ASSERT_TRUE(view->movementManager->isMoving());

  view->movementManager->ClearAllMoves();
  EXPECT_FALSE(view->movementManager->isMoving());
  EXPECT_FALSE(a->isMoving);
  EXPECT_FALSE(b->isMoving);
  // Positions are local to the new parent: 100 below a card, but zero on a free cell.
  EXPECT_EQ(a->GetNode().LocalPosition(), (platform::Vec3{0.0f, -100.0f, 0.0f}));
  EXPECT_EQ(b->GetNode().LocalPosition(), (platform::Vec3{}));
  EXPECT_EQ(a->parentCard(), ontoA);
}

TEST_F(MotionTest, ASecondMotionForAMovingCardIsIgnored) {
  Deal(617);
  CardItem* card = Top(0);
  view->MoveCard(card, FreeCell(0), true, false, {});
  int secondArrived = 0;
  // Goes straight to the manager with the same card id while the first motion runs; the second
  // target and its action are both dropped.
  view->movementManager->Move(card->Id(), card, &FreeCell(1)->GetNode(), {}, [&] { ++secondArrived; });
  EXPECT_EQ(view->movementManager->cardsOnMoving.size(), 1u);
  world->Advance(1.0);
  EXPECT_EQ(secondArrived, 0);
  EXPECT_EQ(card->GetNode().WorldPosition(), FreeCell(0)->GetNode().WorldPosition());
}

TEST_F(MotionTest, AMoveGlidesAndArrivesAtTheOffsetThenRunsTheAction) {
  Deal(617);
  view->movementManager->SetMovingSpeed(Speed::Move);
  CardItem* card = Top(0);
  CardItem* target = Top(3);
  const platform::Vec3 start = card->GetNode().WorldPosition();
  int arrived = 0;
  view->MoveCard(card, target, true, false, [&] { ++arrived; });
  world->Advance(0.05);
  const platform::Vec3 midway = card->GetNode().WorldPosition();
  EXPECT_NE(midway, start);
  EXPECT_EQ(arrived, 0);
  world->Advance(1.0);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(card->isMoving);
  EXPECT_EQ(card->GetNode().LocalPosition(), (platform::Vec3{0.0f, -100.0f, 0.0f}));
}

TEST_F(MotionTest, AMotionWhoseDestinationIsDestroyedIsDroppedSilently) {
  Deal(617);
  // A bare node serves as destination, so it can be destroyed without taking any of the table's
  // cards with it.
  platform::Node* spot = world->Root().CreateChild("Spot");
  CardItem* card = Top(0);
  int arrived = 0;
  view->movementManager->Move(card->Id(), card, spot, {}, [&] { ++arrived; });
  spot->Destroy();
  world->Advance(0.5);
  EXPECT_FALSE(view->movementManager->isMoving());
  EXPECT_EQ(arrived, 0);
}

TEST_F(MotionTest, ClearAllMovesDuringAHintSendsTheCardHomeTouchable) {
  Deal(617);
  CardItem* card = Top(0);
  CardItem* home = card->parentCard();
  view->ShowMoveHint(card, FreeCell(0), home);
  EXPECT_FALSE(card->allowClick());
  EXPECT_TRUE(card->highlightEffect->IsShown());
  world->Advance(0.05);
  view->movementManager->ClearAllMoves();
  // Clearing a hint ends at the home card passed as the third argument, not at the free cell
  // shown.
  EXPECT_EQ(card->parentCard(), home);
  EXPECT_EQ(card->GetNode().LocalPosition(), (platform::Vec3{0.0f, -100.0f, 0.0f}));
  EXPECT_TRUE(card->allowClick());
  EXPECT_FALSE(card->highlightEffect->IsShown());
}

TEST_F(MotionTest, EachKindSelectsItsOwnSmoothingTime) {
  SmoothMovementManager& m = *view->movementManager;
  m.SetMovingSpeed(Speed::Undo);
  const float undo = m.smoothTimeMove;
  m.SetMovingSpeed(Speed::Deal);
  const float deal = m.smoothTimeMove;
  m.SetMovingSpeed(Speed::Move);
  EXPECT_LT(undo, m.smoothTimeMove);
  EXPECT_LT(m.smoothTimeMove, deal);
  m.SetMovingSpeed(static_cast<Speed>(42));
  EXPECT_EQ(static_cast<int>(m.currentSpeedType), 42);
  EXPECT_FLOAT_EQ(m.smoothTimeMove, m.speedMove);
}

}  // namespace
}  // namespace table::testing
