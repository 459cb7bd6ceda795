#pragma once

#include <functional>

namespace platform {
class TweenManager;
}

namespace table {

class CardItem;

// The spacing of a tableau column in landscape, where the short side has room for fewer cards.

// Closes up a long column: from ten elements (slot included) the locked cards between the
// second card and the top five come near; the top five, and every card of a shorter column,
// stand at the full spacing. When those spacings would need more than `room` (ColumnRoom), the
// column closes up further until it fits: cards off the window can't be read or picked up. Cards
// `skip` names are left to what places them.
void CompressColumn(platform::TweenManager& tweens, CardItem& slot, float room,
                    const std::function<bool(const CardItem&)>& skip = {});
// The units, in the slot's own, that a column's cards may spread over below its first card down
// to `bottom` (canvas units).
float ColumnRoom(const CardItem& slot, float bottom);
// Every card from the second on back at the full spacing.
void SpreadColumn(platform::TweenManager& tweens, CardItem& slot);
// Glides the card to the near or the full spacing from its parent. Cards whose remembered slot
// is unknown, a foundation or a free cell are left where they are.
void DistanceBetweenCard(platform::TweenManager& tweens, CardItem& card, bool near);

}  // namespace table
