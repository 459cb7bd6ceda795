#pragma once

#include "platform/scene/Geometry.h"

namespace table {

class CardItem;

// The gestures of one card as its touch handler reports them to the table view.
class ICardItemActions {
 public:
  virtual ~ICardItemActions() = default;
  virtual void pressByCard(CardItem* targetCard) = 0;
  virtual void clickByCard(CardItem* clicked) = 0;
  virtual void startDragCard(CardItem* clicked) = 0;
  // The pointer's screen position, in pixels, with z = 0.
  virtual void dragCard(platform::Vec3 position) = 0;
  virtual void endDragCard(CardItem* clicked) = 0;
};

}  // namespace table
