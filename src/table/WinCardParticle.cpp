/*
 * Moves one card along a bouncing arc: ArcAnims picks the throw's velocity, and Update then adds
 * gravity, moves the node and reflects it off the floor. Age counts before the flying check, so a
 * card that was never thrown is destroyed after its life too.
 */
#include "table/WinCardParticle.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace table {

bool WinCardParticle::ArcAnims(std::string_view state) {
  const float side = state == "Right" ? 1.0f : state == "Left" ? -1.0f : 0.0f;
  if (side == 0.0f) {
    platform::Log::Error("WinCardParticle", "no arc state " + std::string(state));
    return false;
  }
  platform::Random& source = random ? *random : platform::Random::Shared();
  velocity_ = {side * source.Uniform(380.0f, 900.0f), source.Uniform(0.0f, 900.0f)};
  age_ = 0.0f;
  flying_ = true;
  return true;
}

void WinCardParticle::Update() {
  const float dt = static_cast<float>(GetTime().deltaTime);
  age_ += dt;
  if (age_ >= life) {
    flying_ = false;
    GetNode().Destroy();
    return;
  }
  if (!flying_) return;
  platform::Node& node = GetNode();
  velocity_.y += kGravity * dt;
  platform::Vec3 at = node.WorldPosition() + platform::Vec3{velocity_.x * dt, velocity_.y * dt, 0.0f};
  // The window's bottom edge, less half the card, is the floor it bounces on.
  const platform::World* world = GetWorld();
  const float floor = world ? -0.5f * world->CanvasSize().y + 0.5f * node.Size().y * node.WorldScale().y : at.y;
  if (at.y < floor && velocity_.y < 0.0f) {
    at.y = floor;
    // A card landing at -1000 leaves at 720. Testing for downward speed keeps a card already
    // rising below the floor from being turned down again.
    velocity_.y = -velocity_.y * kBounce;
  }
  node.SetWorldPosition(at);
}

}  // namespace table
