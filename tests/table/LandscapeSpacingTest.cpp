/*
 * Checks the spacing of cards in long columns while the table is in landscape. SetUp turns the
 * window before the deal and then builds a column of nine cards and one of eight, on either side
 * of the length at which lower cards close up. Further tests turn the table to portrait, compare
 * the card scale, and let a card glide onto a much longer column.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "table/TableGeometry.h"

namespace table::testing {
namespace {

class LandscapeSpacingTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    world->SetScreenSize(1280, 720);
    world->SetOrientation(platform::Orientation::Landscape);
    view->ApplyOrientationLayout(false);
    Deal(617);
    // Column 0 grows to 9 cards, column 1 to 8.
    Place(Top(5), Top(0));
    Place(Top(6), Top(0));
    Place(Top(7), Top(1));
    world->Advance(1.0);
  }

  // The offset is measured from the card underneath and is negative because columns grow
  // downwards: -100 is the full step and -30 the closed-up one.
  static float Spacing(CardItem* card) { return card->GetNode().LocalPosition().y; }
};

TEST_F(LandscapeSpacingTest, NineCardColumnCompressesItsDimmedLowerCardsAndKeepsTheTopFive) {
  const std::vector<CardItem*> cards = ColumnCards(0);
  ASSERT_EQ(cards.size(), 9u);
  EXPECT_FLOAT_EQ(Spacing(cards[0]), 0.0f);
  // Index 0 lies on the root and indexes 4 to 8 are the top five, so just 1 to 3 can close up, and
  // they do so when locked.
  for (std::size_t i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(Spacing(cards[i]), cards[i]->Hide() ? -30.0f : -100.0f) << "card " << i + 1;
  }
  // Without a locked card among the three, the loop above would pass with nothing compressed.
  EXPECT_TRUE(cards[1]->Hide() || cards[2]->Hide() || cards[3]->Hide());
  for (std::size_t i = 4; i < 9; ++i) EXPECT_FLOAT_EQ(Spacing(cards[i]), -100.0f) << "card " << i + 1;
}

TEST_F(LandscapeSpacingTest, EightCardColumnIsNotCompressed) {
  const std::vector<CardItem*> cards = ColumnCards(1);
  ASSERT_EQ(cards.size(), 8u);
  for (std::size_t i = 1; i < cards.size(); ++i) EXPECT_FLOAT_EQ(Spacing(cards[i]), -100.0f) << "card " << i + 1;
}

TEST_F(LandscapeSpacingTest, TurningToPortraitRestoresTheFullSpacing) {
  world->SetScreenSize(720, 1280);
  world->SetOrientation(platform::Orientation::Portrait);
  view->ResetDistance();
  world->Advance(0.5);
  const std::vector<CardItem*> cards = ColumnCards(0);
  for (std::size_t i = 1; i < cards.size(); ++i) EXPECT_FLOAT_EQ(Spacing(cards[i]), -100.0f) << "card " << i + 1;
  // A compression asked for before the turn finds the table in portrait and leaves it alone.
  view->SetDistanceBetweenCard(0.1f);
  world->Advance(0.5);
  for (std::size_t i = 1; i < cards.size(); ++i) EXPECT_FLOAT_EQ(Spacing(cards[i]), -100.0f) << "card " << i + 1;
}

TEST_F(LandscapeSpacingTest, SlotsTakeTheLandscapeCardScale) {
  const float s = view->ConvertSizeCard(false);
  EXPECT_FLOAT_EQ(s, TableGeometry::kSizeCardLandSpace.x / TableGeometry::kCardWidth);
  EXPECT_FLOAT_EQ(view->ConvertSizeCard(true), 1.0f);
  // The slot carries the scale and its cards inherit it; a scale of their own would multiply with
  // it.
  EXPECT_FLOAT_EQ(Column(3)->GetNode().LocalScale().x, s);
  // Cards inside the piles carry no scale of their own once dealt.
  for (CardItem* card : ColumnCards(3)) EXPECT_FLOAT_EQ(card->GetNode().LocalScale().x, 1.0f);
}

TEST_F(LandscapeSpacingTest, ACardThatLandsOnALongColumnTakesTheColumnsClosedUpSpacing) {
  // Column 0 grows to 18 cards; a 19th glides on.
  for (int i = 0; i < 9; ++i) Place(Top(1 + i % 6), Top(0));
  world->Advance(1.0);
  // The nine cards came in turn from columns 1 to 6, which leaves column 7 a top card for the
  // glide.
  ASSERT_EQ(ColumnCards(0).size(), 18u);
  CardItem* card = Top(7);
  // The slowest glide lands after the compression that its attach asked for.
  view->movementManager->SetMovingSpeed(Speed::Solution1x);
  view->MoveCard(card, Top(0), true, false, {});
  world->Advance(2.0);
  ASSERT_EQ(Top(0), card);
  const std::vector<CardItem*> cards = ColumnCards(0);
  ASSERT_EQ(cards.size(), 19u);
  // Index 17 lay in the column before the glide, so a landed card that kept the spacing it set off
  // for would differ from it here.
  EXPECT_FLOAT_EQ(Spacing(card), Spacing(cards[17])) << "the top five share one spacing";
  const float bottom = card->GetNode().WorldRect().Bottom();
  // The canvas has its origin in the middle, so its lower edge is at minus half the height.
  EXPECT_GE(bottom, -world->CanvasSize().y / 2) << "the card that landed runs off the window";
}

}  // namespace
}  // namespace table::testing
