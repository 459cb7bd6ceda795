#pragma once

namespace platform {
class TweenManager;
}

namespace table {

class CardItem;

// The spacing of a tableau column in landscape, where the short side has room for fewer cards.

// Closes up a long column: from ten elements (slot included) the locked cards between the
// second card and the top five come near; the top five, and every card of a shorter column,
// stand at the full spacing.
void CompressColumn(platform::TweenManager& tweens, CardItem& slot);
// Every card from the second on back at the full spacing.
void SpreadColumn(platform::TweenManager& tweens, CardItem& slot);
// Glides the card to the near or the full spacing from its parent. Cards whose remembered slot
// is unknown, a foundation or a free cell are left where they are.
void DistanceBetweenCard(platform::TweenManager& tweens, CardItem& card, bool near);

}  // namespace table
