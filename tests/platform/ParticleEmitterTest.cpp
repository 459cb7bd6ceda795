/*
 * Runs a particle emitter inside a real world and checks motion, fading, pooling, streaming and
 * pausing. Make puts the emitter on a new node under the world's root, Emit or Play brings
 * particles to life, and world.Advance moves them on. Results are read from the particles' own
 * nodes and images. Settings without spread make the paths exact enough to compare with a formula.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace platform {
namespace {

// A straight-up throw without spread, so every particle's path can be worked out by hand.
ParticleSettings Straight() {
  // With speed 400 and gravity -800 the height is 400 t - 400 t^2, so a particle peaks 100 above
  // its start at 0.5 s and is back there when its life ends at 1 s.
  ParticleSettings s;
  s.sprite = "dot";
  s.speedMin = s.speedMax = 400.0f;
  s.angleMin = s.angleMax = 90.0f;
  s.gravity = {0.0f, -800.0f};
  s.lifeMin = s.lifeMax = 1.0f;
  s.startScale = 1.0f;
  s.endScale = 0.0f;
  s.startAlpha = 1.0f;
  s.endAlpha = 0.0f;
  s.capacity = 8;
  return s;
}

class ParticleEmitterTest : public ::testing::Test {
 protected:
  ParticleEmitter& Make(ParticleSettings settings) {
    // The emitter gets a pointer to the fixture's random source, so that member has to stay alive
    // while the emitter runs.
    return *world.Root().CreateChild("Emitter")->AddComponent<ParticleEmitter>(std::move(settings), &random);
  }
  World world;
  Random random{11};
};

TEST_F(ParticleEmitterTest, ABurstRisesFallsFadesAndShrinksOverItsLife) {
  ParticleEmitter& emitter = Make(Straight());
  ASSERT_EQ(emitter.Emit(3, {10.0f, 20.0f}), 3);
  EXPECT_EQ(emitter.AliveCount(), 3);
  world.Advance(0.5);
  for (const auto& p : emitter.Particles()) {
    // y = 20 + 400 t - 400 t^2 at t = 0.5, to within the frames' integration.
    EXPECT_NEAR(p.node->LocalPosition().y, 20.0f + 200.0f - 100.0f, 6.0f);
    EXPECT_NEAR(p.node->LocalPosition().x, 10.0f, 1e-3f);
    // Half of the life is over, so scale and alpha are halfway from 1 to 0.
    EXPECT_NEAR(p.node->LocalScale().x, 0.5f, 0.02f);
    EXPECT_NEAR(p.node->GetColor().a, 0.5f, 0.02f);
    EXPECT_EQ(p.image->Sprite(), "dot");
    EXPECT_TRUE(p.node->ActiveSelf());
  }
  // The total is now 1.02 s, just past the life of 1 s. Dead particles stay in the list with their
  // nodes switched off, ready for reuse.
  world.Advance(0.52);
  EXPECT_EQ(emitter.AliveCount(), 0);
  for (const auto& p : emitter.Particles()) EXPECT_FALSE(p.node->ActiveSelf());
}

TEST_F(ParticleEmitterTest, ThePoolNeverGrowsPastItsCapacityAndReusesItsNodes) {
  ParticleEmitter& emitter = Make(Straight());
  EXPECT_EQ(emitter.Emit(5, {}, "heart"), 5);
  // Five of the eight places are taken, so a request for five yields 8 - 5 = 3 and the return
  // value reports it.
  EXPECT_EQ(emitter.Emit(5), 3) << "only the capacity's remainder";
  EXPECT_EQ(emitter.GetNode().ChildCount(), 8u);
  std::set<const Node*> first;
  for (const auto& p : emitter.Particles()) first.insert(p.node);

  // Longer than the life of 1 s, so all eight places are free again before the next burst.
  world.Advance(1.1);
  EXPECT_EQ(emitter.Emit(8, {}, "club"), 8);
  EXPECT_EQ(emitter.GetNode().ChildCount(), 8u);
  for (const auto& p : emitter.Particles()) {
    EXPECT_TRUE(first.contains(p.node));
    // A reused particle must take the sprite of the new burst and not keep "heart" or "dot" from
    // its last life.
    EXPECT_EQ(p.image->Sprite(), "club");
  }
}

TEST_F(ParticleEmitterTest, PlayingStreamsAtItsRateOnTheEdgeOfItsAreaUntilStopped) {
  ParticleSettings s = Straight();
  s.rate = 50.0f;
  // A life of 10 s with no speed or gravity keeps each particle alive where it spawned, so the
  // count shows the rate and the position shows the spawn point.
  s.lifeMin = s.lifeMax = 10.0f;
  s.speedMin = s.speedMax = 0.0f;
  s.gravity = {};
  s.capacity = 200;
  s.spawnArea = {100.0f, 60.0f};
  s.spawnOnEdge = true;
  ParticleEmitter& emitter = Make(s);
  emitter.Play();
  world.Advance(1.0);
  EXPECT_NEAR(emitter.AliveCount(), 50, 1);
  for (const auto& p : emitter.Particles()) {
    const Vec3 at = p.node->LocalPosition();
    // The area is centred on the emitter: 100 by 60 puts the sides at x = 50 and -50, the top and
    // bottom at y = 30 and -30.
    const bool onSide = std::abs(std::abs(at.x) - 50.0f) < 1e-3f && std::abs(at.y) <= 30.0f;
    const bool onTopOrBottom = std::abs(std::abs(at.y) - 30.0f) < 1e-3f && std::abs(at.x) <= 50.0f;
    EXPECT_TRUE(onSide || onTopOrBottom) << at.x << ", " << at.y;
  }
  emitter.Stop();
  const int alive = emitter.AliveCount();
  world.Advance(1.0);
  // Stop ends the spawning only. Particles already out are at most 2 s old and live on.
  EXPECT_EQ(emitter.AliveCount(), alive);
}

TEST_F(ParticleEmitterTest, ThePausedClockHoldsTheParticles) {
  ParticleEmitter& emitter = Make(Straight());
  emitter.Emit(1);
  world.GetTime().timeScale = 0.0;
  // Twice the particle's life passes in unscaled time, yet with the scale at zero it neither ages
  // nor falls.
  world.Advance(2.0);
  EXPECT_EQ(emitter.AliveCount(), 1);
  EXPECT_NEAR(emitter.Particles()[0].node->LocalPosition().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
