/*
 * Works out where a card stands on its parent and applies that to the face-up deck, whose offsets
 * are rewritten before its cards are placed by them.
 */
#include "table/PileLayout.h"

#include <vector>

#include "platform/scene/Node.h"
#include "table/CardItem.h"
#include "table/TableGeometry.h"

namespace table {
namespace {

constexpr std::size_t kDeckFanCards = 3;

}  // namespace

platform::Vec2 ChildOffset(const CardItem& target) {
  if (target.isRoot()) return {0.0f, 0.0f};
  const platform::Vec2 pair = target.isOppened ? target.offsetForAllChildsOpened : target.offsetForAllChilds;
  const float y = target.offsetForAllChilds.y <= -18.0f ? TableGeometry::kFullSpacing : pair.y;
  return {pair.x, y};
}

void FanOpenedDeck(CardItem& openedSlot) {
  const std::vector<CardItem*> cards = openedSlot.getChildCardsList();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    CardItem* card = cards[i];
    const std::size_t above = cards.size() - 1 - i;
    // The offset places the card above this one. Counting 5 cards from 0, cards 2, 3 and 4 get the
    // fan offset, so 3 and 4 stand apart while 2 stays square on 1.
    card->offsetForAllChildsOpened = above < kDeckFanCards ? TableGeometry::kDeckFanOffset : platform::Vec2{};
    card->setAllowClick(i + 1 == cards.size());
  }
  for (CardItem* card : cards) {
    if (card->isMoving) continue;
    const platform::Vec2 at = ChildOffset(*card->parentCard());
    card->GetNode().SetLocalPosition(at.x, at.y);
  }
}

}  // namespace table
