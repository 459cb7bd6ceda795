#pragma once

#include <string>
#include <vector>

#include "platform/particles/ParticleSettings.h"
#include "platform/world/Behaviour.h"

namespace platform {

class Image;
class Node;
class Random;

// A pool of particles under the emitter's node: bursts on request and a steady stream while
// playing. Each particle is a child node with an image, so it is drawn by the one renderer like
// everything else; nodes are made on first need and reused, never more than the capacity.
// Particles move by their velocity and gravity, and their scale and alpha follow their age.
class ParticleEmitter : public Behaviour {
 public:
  struct Particle {
    Node* node = nullptr;
    Image* image = nullptr;
    Vec2 position{};
    Vec2 velocity{};
    float age = 0.0f;
    float life = 0.0f;
    bool alive = false;
  };

  // Without a random source the shared one is used.
  explicit ParticleEmitter(ParticleSettings settings, Random* random = nullptr);

  ParticleSettings& Settings() { return settings_; }
  const ParticleSettings& Settings() const { return settings_; }

  // count particles at a point of the emitter's local space, drawing `sprite` (the settings'
  // sprite when empty). Returns how many were emitted (fewer when the pool is full).
  int Emit(int count, Vec2 at = {}, const std::string& sprite = {});
  // The steady stream at the settings' rate, around the emitter's origin.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Every particle gone at once.
  void Clear();

  int AliveCount() const;
  const std::vector<Particle>& Particles() const { return pool_; }

  void Update() override;

 private:
  Particle* FreeParticle();
  void Spawn(Particle& p, Vec2 at, const std::string& sprite);
  Vec2 SpawnOffset();
  void Step(Particle& p, float dt) const;

  ParticleSettings settings_;
  Random* random_;
  std::vector<Particle> pool_;
  bool playing_ = false;
  float streamDebt_ = 0.0f;
};

}  // namespace platform
