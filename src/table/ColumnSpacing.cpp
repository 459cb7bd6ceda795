#include "table/ColumnSpacing.h"

#include <vector>

#include "platform/scene/Node.h"
#include "platform/world/TweenManager.h"
#include "table/CardItem.h"
#include "table/PileDimming.h"
#include "table/TableGeometry.h"

namespace table {
namespace {

constexpr int kLongColumn = 10;
constexpr int kKeptApart = 5;
constexpr double kNearSeconds = 0.2;
constexpr double kFullSeconds = 0.1;

}  // namespace

void CompressColumn(platform::TweenManager& tweens, CardItem& slot) {
  const std::vector<CardItem*> elements = PileElements(&slot);
  const int length = static_cast<int>(elements.size());
  const int firstKept = length >= kLongColumn ? length - kKeptApart : 2;
  for (int i = 2; i < length; ++i) {
    CardItem* card = elements[static_cast<std::size_t>(i)];
    DistanceBetweenCard(tweens, *card, i < firstKept && card->Hide());
  }
}

void SpreadColumn(platform::TweenManager& tweens, CardItem& slot) {
  const std::vector<CardItem*> elements = PileElements(&slot);
  for (std::size_t i = 2; i < elements.size(); ++i) DistanceBetweenCard(tweens, *elements[i], false);
}

void DistanceBetweenCard(platform::TweenManager& tweens, CardItem& card, bool near) {
  const CardItem* root = card.rootCard;
  if (root == nullptr || root->isFoundation || root->isFreeCell) return;
  platform::Node& node = card.GetNode();
  const platform::Vec3 to{0.0f, near ? TableGeometry::kCompressedSpacing : TableGeometry::kFullSpacing,
                          node.LocalPosition().z};
  tweens.KillAll(node);
  tweens.Move(node, to, near ? kNearSeconds : kFullSeconds);
}

}  // namespace table
