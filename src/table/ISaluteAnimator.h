#pragma once

namespace table {

// The burst a card plays when it lands on a foundation.
class ISaluteAnimator {
 public:
  virtual ~ISaluteAnimator() = default;
  // suit: 0 diamonds, 1 hearts, 2 clubs, 3 spades.
  virtual void Show(int suit) = 0;
};

}  // namespace table
