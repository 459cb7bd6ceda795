#include "app/game/FeltTable.h"

#include <memory>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/world/Behaviour.h"
#include "platform/world/World.h"

namespace app {
namespace {

using platform::Color;

// Keeps the background covering the whole window through resizes and rotations.
class FillWindow : public platform::Behaviour {
 public:
  void Update() override {
    if (auto* world = GetWorld()) GetNode().SetSize(world->CanvasSize());
  }
};

platform::VectorSprite FeltSprite() {
  platform::VectorSprite felt;
  felt.size = {9.0f, 16.0f};
  platform::RoundedRectShape base;
  base.rect = {0.0f, 0.0f, 9.0f, 16.0f};
  base.paint.gradient = platform::VerticalGradient{Color::FromHex(0x2e7d4f), Color::FromHex(0x1b5434)};
  felt.Add(base);
  // A soft pool of light in the middle: stacked faint ellipses fade out towards the edges.
  constexpr int kRings = 16;
  for (int i = 0; i < kRings; ++i) {
    platform::EllipseShape glow;
    glow.center = {4.5f, 7.0f};
    const float shrink = 1.0f - 0.75f * static_cast<float>(i) / kRings;
    glow.radii = {6.5f * shrink, 9.0f * shrink};
    glow.paint.fill = Color::FromHex(0x6fd39a, 0.012f);
    felt.Add(glow);
  }
  return felt;
}

}  // namespace

platform::Node& FeltTable::Build(platform::World& world) {
  world.Sprites().Register(kSprite, FeltSprite());
  platform::Node* node = world.Root().CreateChild("TableFelt");
  node->SetAsFirstSibling();
  node->SetPivot({0.5f, 0.5f});
  node->SetLocalPosition(0.0f, 0.0f);
  node->SetSize(world.CanvasSize());
  node->SetTouchable(false);
  node->AddComponent<platform::Image>(kSprite);
  node->AddComponent<FillWindow>();
  return *node;
}

}  // namespace app
