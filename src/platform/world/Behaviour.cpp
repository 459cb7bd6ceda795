/*
 * Passes a behaviour's routine and clock calls on to the world its node is in. Starting a routine
 * or reading the time needs that world and throws std::logic_error without it, while the two stop
 * calls do nothing then.
 */
#include "platform/world/Behaviour.h"

#include <stdexcept>

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace platform {
namespace {

World& RequireWorld(const Behaviour& behaviour) {
  World* world = behaviour.GetWorld();
  if (!world) throw std::logic_error("Behaviour on node " + behaviour.GetNode().Name() + " is not in a world");
  return *world;
}

}  // namespace

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && GetNode().ActiveInHierarchy(); }

RoutineId Behaviour::StartRoutine(Routine routine) { return RequireWorld(*this).StartRoutine(*this, std::move(routine)); }

void Behaviour::StopRoutine(RoutineId id) {
  if (World* world = GetWorld()) world->StopRoutine(id);
}

void Behaviour::StopAllRoutines() {
  if (World* world = GetWorld()) world->StopAllRoutines(*this);
}

const Time& Behaviour::GetTime() const { return RequireWorld(*this).GetTime(); }

}  // namespace platform
