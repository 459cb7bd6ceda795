#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class Image;
}  // namespace platform

namespace table {

// Shows a card's face from the chosen face set: one picture of the whole face (paper, index, the
// large suit or the court) on the face node's image. Lives on the card's face node.
class CardImage : public platform::Component {
 public:
  platform::Image* face = nullptr;  // the face node's image
  bool prevCardItem = false;

  // Takes the face node's image to draw on.
  void Build();

  // rank0 is rank - 1 (0 the ace, 12 the king); a negative rank0 does nothing.
  void SetCard(int suit, int rank0);
  // The text a rank shows: "A", "2" .. "10", "J", "Q", "K".
  static std::string RankText(int rank0);
};

}  // namespace table
