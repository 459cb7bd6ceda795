#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform

namespace storage {
struct CardFaceGroup;
}

namespace table {

// The J, Q and K pictures of one face set.
struct CardJQK {
  std::string name;
  std::vector<platform::Image*> cardsObject;
};

// Composes a card's face from the chosen face set: background, rank (text or picture), the
// small suit mark and the large suit or court picture. Lives on the card's face node.
class CardImage : public platform::Component {
 public:
  platform::Image* suitName = nullptr;   // the rank as a picture
  platform::Text* numberRank = nullptr;  // the rank as text
  platform::Image* blankCard = nullptr;  // the face background
  platform::Image* iconSuit = nullptr;
  platform::Image* suitMain = nullptr;
  std::vector<CardJQK> cardJQKs;  // by face set
  static constexpr std::array<const char*, 13> namesSuit{"A", "2", "3", "4",  "5", "6", "7",
                                                         "8", "9", "10", "J", "Q", "K"};
  bool prevCardItem = false;

  // Builds the face's parts under the face node, with court pictures for every face set.
  void Build(const std::vector<storage::CardFaceGroup>& faceSets);

  // rank0 is rank - 1 (0 the ace, 12 the king); a negative rank0 does nothing.
  void SetCard(int suit, int rank0);
  // The text a rank shows: "A", "2" .. "10", "J", "Q", "K".
  static std::string RankText(int rank0);

 private:
  void ResetSuitMain();
  void InsetSuitMain(const storage::CardFaceGroup& g, int suit);
  platform::Vec2 FaceSize() const;
};

}  // namespace table
