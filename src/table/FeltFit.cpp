/*
 * Makes the node a square with the longest of canvas width, canvas height and reference long side,
 * setting the size only when it differs.
 */
#include "table/FeltFit.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace table {

void FeltFit::Fit() {
  const platform::World* world = GetWorld();
  if (world == nullptr) return;
  const platform::Vec2 canvas = world->CanvasSize();
  const float side = std::max({canvas.x, canvas.y, platform::World::kReferenceLong});
  platform::Node& node = GetNode();
  if (node.Size().x != side || node.Size().y != side) node.SetSize({side, side});
}

}  // namespace table
