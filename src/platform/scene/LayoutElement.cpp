#include "platform/scene/LayoutElement.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace platform {
namespace {

float Axis(float own, float preferred, float minimum) {
  const float wanted = preferred >= 0.0f ? preferred : own;
  return minimum >= 0.0f ? std::max(wanted, minimum) : wanted;
}

}  // namespace

Vec2 LayoutElement::LayoutSize() const {
  const Vec2 own = GetNode().Size();
  return {Axis(own.x, preferredWidth, minWidth), Axis(own.y, preferredHeight, minHeight)};
}

Vec2 LayoutElement::SizeOf(const Node& node) {
  const auto* element = node.GetComponent<LayoutElement>();
  return element ? element->LayoutSize() : node.Size();
}

Vec2 LayoutElement::Resolve(Node& node) {
  if (auto* element = node.GetComponent<LayoutElement>()) {
    // The node's own size is about to follow the layout: keep it as the preferred one, so a
    // minimum lowered later gives the node back its own size.
    const Vec2 own = node.Size();
    if (element->preferredWidth < 0.0f) element->preferredWidth = own.x;
    if (element->preferredHeight < 0.0f) element->preferredHeight = own.y;
  }
  const Vec2 size = SizeOf(node);
  node.SetSize(size);
  return size;
}

}  // namespace platform
