#pragma once

#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace platform {
class Node;
}

namespace storage {
struct CardFaceGroup;
}

namespace table {

class CardItem;

// The card factory: makes new card views like the template, under the deck container.
class CardItemsBuilder {
 public:
  CardItemsBuilder(CardItem* cardTemplate, platform::Node* parent) : cardTemplate_(cardTemplate), parent_(parent) {}

  // Raises "Can't create card instance from null" without a template and "Can't set new parent
  // to card" without a parent.
  CardItem* Create() const;

  // A card view's node with its face, back, dimming overlay, highlight and blink frames.
  static CardItem* BuildCardNode(platform::Node& parent, platform::Vec2 size);

 private:
  CardItem* cardTemplate_;
  platform::Node* parent_;
};

}  // namespace table
