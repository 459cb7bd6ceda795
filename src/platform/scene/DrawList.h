#pragma once

#include <vector>

#include "platform/scene/Drawable.h"
#include "platform/scene/Geometry.h"

namespace platform {

class Node;

// One thing to paint, in painting order (later items on top).
struct DrawItem {
  const Node* node = nullptr;
  const Drawable* drawable = nullptr;
  Rect rect;          // world rect of the node, canvas units
  Vec2 scale;         // world scale of the node (text sizes and outline widths scale by it)
  Color color;        // drawable colour x node colour, alpha multiplied down the tree
  float alpha = 1.0f; // the tree's alpha product alone, for colours the drawable carries itself
};

// Walks the subtree depth first, children in sibling order, and appends every enabled drawable
// of every active node. Nodes whose alpha product is zero are skipped; so are nodes pending
// destruction.
void CollectDrawItems(const Node& root, std::vector<DrawItem>& out);

}  // namespace platform
