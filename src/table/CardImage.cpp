/*
 * Puts the picture for a suit and rank from the chosen face set on the image of its own node.
 * Build must run first, as SetCard does nothing until an image has been found.
 */
#include "table/CardImage.h"

#include <array>

#include "platform/Log.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "storage/ArtChoice.h"
#include "storage/CardFaceGroup.h"
#include "storage/ImageSettings.h"

namespace table {

void CardImage::Build() { face = GetNode().GetComponent<platform::Image>(); }

std::string CardImage::RankText(int rank0) {
  static constexpr std::array<const char*, 13> kRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // Index 9 gives "10"; 13 or a negative index gives an empty text.
  if (rank0 < 0 || rank0 >= static_cast<int>(kRanks.size())) return {};
  return kRanks[static_cast<std::size_t>(rank0)];
}

void CardImage::SetCard(int suit, int rank0) {
  if (rank0 < 0 || !face) return;
  const auto& images = storage::ImageSettings::instance();
  const int chosen = storage::ArtChoice::Chosen(storage::ArtKind::CardFace);
  // A choice outside the list is logged and the image keeps the sprite it had.
  if (chosen < 0 || chosen >= static_cast<int>(images.cardFaceGroups.size())) {
    platform::Log::Error("CardImage", "No face set " + std::to_string(chosen));
    return;
  }
  face->SetSprite(images.cardFaceGroups[static_cast<std::size_t>(chosen)].FaceSprite(suit, rank0));
}

}  // namespace table
