/*
 * Works out how far apart the cards of a column stand and glides them there. PileElements lists
 * the slot at index 0 and the first card at 1, so spacing starts at index 2. Each spacing is
 * measured from the card's parent, so the offsets add up down the column. CompressColumn fits the
 * column into a given room, which ColumnRoom can measure; SpreadColumn and DistanceBetweenCard use
 * the fixed spacings. All movement ends in SpaceCard, which depends on the card's rootCard.
 */
#include "table/ColumnSpacing.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/world/TweenManager.h"
#include "storage/MotionSpeed.h"
#include "table/CardItem.h"
#include "table/PileDimming.h"
#include "table/TableGeometry.h"

namespace table {
namespace {

constexpr int kLongColumn = 10;
constexpr int kKeptApart = 5;
constexpr double kNearSeconds = 0.2;
constexpr double kFullSeconds = 0.1;
// The sign is flipped so that spacings can be summed and compared with the room; SpaceCard negates
// them again for the downward offset.
constexpr float kNear = -TableGeometry::kCompressedSpacing;
constexpr float kFull = -TableGeometry::kFullSpacing;

// The same glide to any spacing below the parent; `near` picks the pace.
void SpaceCard(platform::TweenManager& tweens, CardItem& card, float spacing, bool near) {
  const CardItem* root = card.rootCard;
  if (root == nullptr || root->isFoundation || root->isFreeCell) return;
  platform::Node& node = card.GetNode();
  // An earlier glide still running would go on pulling the card to its old target.
  tweens.KillAll(node);
  const platform::Vec3 to{0.0f, -spacing, node.LocalPosition().z};
  // The player's motion speed sets the glide's length; with motion off the card is placed.
  const double scale = storage::ChosenMotionTimeScale();
  if (scale <= 0.0) {
    node.SetLocalPosition(to);
    return;
  }
  tweens.Move(node, to, (near ? kNearSeconds : kFullSeconds) * scale);
}

}  // namespace

void CompressColumn(platform::TweenManager& tweens, CardItem& slot, float room,
                    const std::function<bool(const CardItem&)>& skip) {
  const std::vector<CardItem*> elements = PileElements(&slot);
  const int length = static_cast<int>(elements.size());
  if (length < 3) return;
  // With 12 elements this is 7: cards 2 to 6 may come near and 7 to 11 stay apart. Below ten
  // elements it is 2, so the loop below marks none.
  const int firstKept = length >= kLongColumn ? length - kKeptApart : 2;
  std::vector<bool> near(elements.size(), false);
  int nearCount = 0;
  for (int i = 2; i < firstKept; ++i) {
    near[static_cast<std::size_t>(i)] = elements[static_cast<std::size_t>(i)]->Hide();
    nearCount += near[static_cast<std::size_t>(i)] ? 1 : 0;
  }
  // The full spacings give way first, down to the near one; then all alike.
  const int gaps = length - 2;
  const int fullCount = gaps - nearCount;
  float full = kFull;
  float nearSpacing = kNear;
  // Suppose near is 10, full is 30 and there are five gaps of each, needing 200. A room of 150
  // gives full = (150 - 50) / 5 = 20. A room of 80 would give 6, less than near, so all ten gaps
  // become 80 / 10 = 8.
  if (static_cast<float>(nearCount) * kNear + static_cast<float>(fullCount) * kFull > room) {
    if (fullCount > 0) full = (room - static_cast<float>(nearCount) * kNear) / static_cast<float>(fullCount);
    if (full < kNear) full = nearSpacing = std::max(0.0f, room / static_cast<float>(gaps));
  }
  for (int i = 2; i < length; ++i) {
    CardItem* card = elements[static_cast<std::size_t>(i)];
    // A skipped card still counted in the gaps above, so its place in the column stays reserved.
    if (skip && skip(*card)) continue;
    // The pass lays out this column, whatever slot an earlier dimming pass remembered.
    card->rootCard = &slot;
    const bool closeUp = near[static_cast<std::size_t>(i)];
    SpaceCard(tweens, *card, closeUp ? nearSpacing : full, closeUp);
  }
}

float ColumnRoom(const CardItem& slot, float bottom) {
  const platform::Node& node = slot.GetNode();
  const float scale = node.WorldScale().y;
  if (scale <= 0.0f) return 0.0f;
  const float height = node.Size().y;
  const float top = node.WorldPosition().y + height * scale * (1.0f - node.Pivot().y);
  // The drop is turned into the slot's units, less one card height so that the last card fits
  // whole. With top 300, bottom -300, scale 2 and height 100 the room is 600 / 2 - 100 = 200.
  return std::max(0.0f, (top - bottom) / scale - height);
}

// Takes no account of the room and, unlike CompressColumn, leaves rootCard as it is, so a card
// with no remembered slot doesn't move.
void SpreadColumn(platform::TweenManager& tweens, CardItem& slot) {
  const std::vector<CardItem*> elements = PileElements(&slot);
  for (std::size_t i = 2; i < elements.size(); ++i) DistanceBetweenCard(tweens, *elements[i], false);
}

void DistanceBetweenCard(platform::TweenManager& tweens, CardItem& card, bool near) {
  SpaceCard(tweens, card, near ? kNear : kFull, near);
}

}  // namespace table
