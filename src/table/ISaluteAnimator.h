#pragma once

namespace table {

// The burst a card plays when it lands on a foundation.
class ISaluteAnimator {
 public:
  virtual ~ISaluteAnimator() = default;
  virtual void Play() = 0;
};

}  // namespace table
