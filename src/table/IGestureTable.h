#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Geometry.h"

namespace platform {
class Node;
}

namespace table {

class CardItem;
class ICardActions;
class ITableHUD;
class IUserActivity;
class SmoothMovementManager;

// The table as the card gestures read it: its piles, its links and its drag state. The gestures
// change the table only through the operations at the end.
class IGestureTable {
 public:
  virtual ~IGestureTable() = default;

  virtual const std::vector<CardItem*>& Foundations() const = 0;
  virtual const std::vector<CardItem*>& Columns() const = 0;
  virtual const std::vector<CardItem*>& FreeCellPiles() const = 0;
  // A drop counts for the piles within this distance of the card, in world units.
  virtual float DropRadius() const = 0;
  // Absent links are skipped.
  virtual ICardActions* Controller() const = 0;
  virtual ITableHUD* Hud() const = 0;
  virtual SmoothMovementManager* Motion() const = 0;
  virtual IUserActivity* Activity() const = 0;
  // The node that follows the finger while a card is carried.
  virtual platform::Node* TouchPoint() const = 0;
  // Taps are ignored until the first deal starts.
  virtual bool TapsIgnored() const = 0;
  // Taps play the touch sound (the automatic completion's taps don't).
  virtual bool TapSound() const = 0;
  // The card carried and the card it was lifted from; nullptr when nothing was lifted.
  virtual CardItem* Carried() const = 0;
  virtual CardItem* LiftedFrom() const = 0;
  // The canvas point under a screen point; nothing without a world.
  virtual std::optional<platform::Vec2> CanvasAt(platform::Vec2 screen) const = 0;

  virtual void Lift(CardItem* card, CardItem* from) = 0;
  virtual void BringPileToFront(CardItem* card) = 0;
  virtual void selectedEffectStack(CardItem* card, bool on) = 0;
};

}  // namespace table
