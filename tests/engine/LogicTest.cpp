#include <gtest/gtest.h>

#include <optional>

#include "engine/FreeCellDeals.h"
#include "engine/Solitaire.h"

namespace SolitaireEngine {
namespace {

TEST(LogicMessage, FillsTheRunAndTheCapacity) {
  EXPECT_EQ(Logic::CapacityMessage(13, 10),
            "You are trying to move <color=red>13</color> cards.You only have enough free space to move "
            "<color=red>10</color> cards.");
}

// Before the game scene has a table the rules answer that nothing can move, and never crash.
TEST(LogicWithoutTable, AnswersNothing) {
  Solitaire engine(FreeCellDeals::GetDeal(5), std::nullopt);
  const int card = engine.GetStartingCardsId().front();
  EXPECT_FALSE(engine.CanAttach(card, -105));
  EXPECT_FALSE(engine.HasBetterPlace(card));
  EXPECT_EQ(engine.GetBetterPlace(card), Data::NULL_CARD);
  EXPECT_TRUE(engine.GetHints().empty());
  EXPECT_FALSE(engine.IsComplete());
  EXPECT_FALSE(engine.IsCommunityHasAllOpenCard());
}

}  // namespace
}  // namespace SolitaireEngine
