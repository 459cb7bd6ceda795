#pragma once

namespace table {

// The orientation adapter of the table's canvas: moves the piles to the anchors of the current
// orientation and hand.
class IOrientationLayout {
 public:
  virtual ~IOrientationLayout() = default;
  virtual void Refresh() = 0;
};

}  // namespace table
