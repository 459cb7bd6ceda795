/*
 * Moves the object under the world's root at Start(), when asked to only after checking that it
 * carries its tag and is the only one in the tree with it.
 */
#include "platform/DDOL.h"

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace platform {
namespace {

constexpr const char* kTag = "DDOL";

int CountTagged(const Node& node, const std::string& tag) {
  int count = node.Tag() == tag ? 1 : 0;
  for (const auto& child : node.Children()) count += CountTagged(*child, tag);
  return count;
}

}  // namespace

void DDOL::Start() {
  Node& node = GetNode();
  World* world = GetWorld();
  if (!world) return;
  if (destroyDuplicates) {
    // With a missing or wrong tag the object is logged and stays where it is.
    if (uniqueTagForThisDDOL.empty()) {
      Log::Error(kTag, "Forgot to define DDOL tag for " + node.Name() + "!");
      return;
    }
    if (node.Tag() != uniqueTagForThisDDOL) {
      Log::Error(kTag, "Forgot to tag " + node.Name() + " with " + uniqueTagForThisDDOL + "!");
      return;
    }
    // This object is counted too, so a duplicate shows from 2 up.
    if (CountTagged(world->Root(), uniqueTagForThisDDOL) > 1) {
      node.Destroy();
      return;
    }
  }
  if (node.Parent() != &world->Root()) node.SetParent(&world->Root(), true);
}

}  // namespace platform
