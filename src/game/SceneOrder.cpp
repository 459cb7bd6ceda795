/*
 * Places the felt first among the children of the world's root when the component starts.
 */
#include "game/SceneOrder.h"

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace game {

void SceneOrder::Start() {
  platform::World* world = GetWorld();
  if (!felt_ || !world) return;
  felt_->SetParent(&world->Root(), true);
  // Comes after the reparenting, because sibling order counts only within one parent.
  felt_->SetAsFirstSibling();
}

}  // namespace game
