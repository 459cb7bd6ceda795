#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace platform {

class Node;

// The size a layout gives its node: the preferred size where one is set, else the node's own,
// and never less than the minimum. A value below 0 is not set. Layouts read it through SizeOf,
// so a node without an element is laid out at its own size.
class LayoutElement : public Component {
 public:
  static constexpr float kUnset = -1.0f;

  float minWidth = kUnset;
  float minHeight = kUnset;
  float preferredWidth = kUnset;
  float preferredHeight = kUnset;

  // The size this element asks of a layout.
  Vec2 LayoutSize() const;

  // The size a layout gives a node: its element's LayoutSize, or its own size without one.
  static Vec2 SizeOf(const Node& node);
  // Gives a node the size a layout would and returns it.
  static Vec2 Resolve(Node& node);
};

}  // namespace platform
