/*
 * Tests the laying out of a deal and the turning of a card face up. A deal is started and the
 * virtual clock advanced, then the parent links, face flags, sounds and moves in progress are read
 * back. Passing false to Deal returns while the cards are still moving, which the tests of the
 * deal's course need. The turn-over tests share one helper that leaves a card in mid-turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TableFixture.h"
#include "storage/SoundSettings.h"

namespace table::testing {
namespace {

class DealTest : public TableFixture {
 protected:
  // The first card of deal 617, face down and just asked to turn face up.
  CardItem* TurningFaceUp() {
    Deal(617);
    CardItem* card = Card(SolitaireEngine::FreeCellDeals::GetDeal(617)[0].id);
    // Must be cleared before openCard(false): once this flag is set, a request to show the back is
    // ignored and there would be nothing to turn.
    card->firstOpenCard = false;
    card->openCard(false);
    card->openCardAnim(true);
    return card;
  }
};

TEST_F(DealTest, Deal617LaysEachCardOnTheOneDealtBeforeItInItsColumnFaceUp) {
  const auto deal = SolitaireEngine::FreeCellDeals::GetDeal(617);
  Deal(deal, false);
  world->Advance(2.0);
  ASSERT_FALSE(view->movementManager->isMoving());

  for (std::size_t k = 0; k < deal.size(); ++k) {
    // The first eight cards lie on the column slots -105 to -112; from then on card k lies on card
    // k - 8, so card 8 covers card 0.
    const int below = k < 8 ? -105 - static_cast<int>(k) : deal[k - 8].id;
    CardItem* card = Card(deal[k].id);
    EXPECT_EQ(card->parentCard()->Id(), below) << "card " << deal[k].id;
    EXPECT_EQ(card->GetNode().Parent(), &card->parentCard()->GetNode());
    EXPECT_TRUE(card->isOppened) << "card " << deal[k].id;
    EXPECT_FALSE(card->isMoving);
    const platform::Vec3 offset = card->GetNode().LocalPosition();
    EXPECT_FLOAT_EQ(offset.x, 0.0f);
    // A card on an empty slot sits right on it, while a card on another card is shifted down by
    // 100 to leave the lower one visible.
    EXPECT_FLOAT_EQ(offset.y, k < 8 ? 0.0f : -100.0f);
  }
  for (int column = 0; column < 8; ++column) {
    // CountChildCard includes the pile's own base, hence the minus one. 4 columns of 7 and 4 of 6
    // make 52.
    EXPECT_EQ(Column(column)->CountChildCard() - 1, column < 4 ? 7 : 6) << "column " << column;
  }
  EXPECT_FALSE(view->deckContainer->deckHiddenContainer->hasChildCard());
}

// Still cards are not yet a table at rest: the deal lands when its routine has seen them land.
TEST_F(DealTest, TheTableIsAtRestOnlyOnceTheDealHasLanded) {
  Deal(617, false);
  EXPECT_FALSE(view->IsAtRest());
  // Dropping the moves stills the cards without running a frame, so the deal's routine has had no
  // chance to notice.
  view->movementManager->ClearAllMoves();
  ASSERT_FALSE(view->movementManager->isMoving());
  EXPECT_FALSE(view->IsDealt());
  EXPECT_FALSE(view->IsAtRest());
  world->Advance(0.5);
  EXPECT_TRUE(view->IsDealt());
  EXPECT_TRUE(view->IsAtRest());
}

// Counts the dealing clip alone, so other sounds played meanwhile do not disturb the totals.
int DealSounds(const RecordingAudio& audio) {
  const std::string clip = storage::SoundSettings::instance().dealCard;
  return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), clip));
}

TEST_F(DealTest, FirstDealIsSilentAndAllAtOnceARestartIsPacedWithASoundEach) {
  Deal(617, false);
  EXPECT_EQ(view->movementManager->cardsOnMoving.size(), 52u);
  EXPECT_FALSE(view->IsDealt());
  world->Advance(4.0);
  EXPECT_EQ(DealSounds(audio), 0);
  EXPECT_TRUE(view->IsDealt());

  const auto deal = SolitaireEngine::FreeCellDeals::GetDeal(617);
  std::vector<int> ids;
  for (const auto& card : deal) ids.push_back(card.id);
  int dealt = 0;
  view->Reset(ids, [&] { ++dealt; });
  // A first deal sets all 52 cards moving at once; a restart has only its first card under way
  // when Reset returns.
  EXPECT_EQ(view->movementManager->cardsOnMoving.size(), 1u);
  world->Advance(0.1);
  const int started = DealSounds(audio);
  // A range, because the number of cards started in 0.1 s depends on how the frames fall against
  // the pacing.
  EXPECT_GE(started, 3);
  EXPECT_LE(started, 5);
  EXPECT_EQ(dealt, 0);
  EXPECT_FALSE(view->IsDealt());

  world->Advance(3.0);
  EXPECT_EQ(DealSounds(audio), 52);
  EXPECT_EQ(dealt, 1);
  EXPECT_TRUE(view->IsDealt());
  for (std::size_t k = 8; k < deal.size(); ++k) {
    EXPECT_EQ(Card(deal[k].id)->parentCard()->Id(), deal[k - 8].id);
    EXPECT_TRUE(Card(deal[k].id)->isOppened);
  }
}

TEST_F(DealTest, ContractCellsOtherThanZeroOrOneLeaveTheColumnOutAndZeroDealsFaceDown) {
  // A row is one round of dealing and a cell one column in it: "1" deals face up.
  DealContract contract(7, std::vector<std::string>(8, "1"));
  for (auto& row : contract) {
    row[2] = "0";
    row[7] = "x";
  }
  view->Init(-1, kDeck, {-101, -102, -103, -104}, {-105, -106, -107, -108, -109, -110, -111, -112},
             SolitaireEngine::FreeCellDeals::GetDeal(617), contract);
  world->Advance(4.0);
  EXPECT_FALSE(Column(7)->hasChildCard());
  for (CardItem* card : ColumnCards(2)) EXPECT_FALSE(card->isOppened);
  for (CardItem* card : ColumnCards(1)) EXPECT_TRUE(card->isOppened);
  // 7 rounds over 7 columns: 49 cards dealt, 3 left in the deck.
  EXPECT_EQ(view->deckContainer->deckHiddenContainer->CountChildCard() - 1, 3);
}

TEST_F(DealTest, TurnOverNarrowsTheCardAndWidensItFaceUpInAQuarterSecond) {
  CardItem* card = TurningFaceUp();
  // At 0.1 s the back is still narrowing, at 0.2 s the face has replaced it, and at 0.3 s the turn
  // is over.
  world->Advance(0.1);
  EXPECT_FALSE(card->isOppened);
  EXPECT_LT(card->backImage->GetNode().LocalScale().x, 0.5f);
  world->Advance(0.1);
  EXPECT_TRUE(card->isOppened);
  EXPECT_TRUE(card->firstOpenCard);
  world->Advance(0.1);
  EXPECT_FALSE(card->turn);
  EXPECT_FLOAT_EQ(card->faceImage->GetNode().LocalScale().x, 1.0f);
  // Once shown by the turn-over, the face stays whatever is asked.
  card->openCard(false);
  EXPECT_TRUE(card->isOppened);
  EXPECT_TRUE(card->faceImage->GetNode().ActiveSelf());
}

// The window clamps a stalled frame at 0.25 s: one such frame passes the whole turn, and the
// card must still end face up, or it could never be picked up again.
TEST_F(DealTest, OneLongFrameStillTurnsTheCardFaceUp) {
  CardItem* card = TurningFaceUp();
  world->Advance(0.1);
  ASSERT_FALSE(card->isOppened) << "still narrowing";
  // The step is set to the full advance, so the next call runs one frame. It takes the turn from
  // 0.1 to 0.34 s, past both the change of sides and the end at 0.25 s.
  world->SetFrameStep(0.24);
  world->Advance(0.24);
  EXPECT_FALSE(card->turn);
  EXPECT_TRUE(card->isOppened);
  EXPECT_TRUE(card->faceImage->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(card->faceImage->GetNode().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace table::testing
