/*
 * Runs a pool of particles whose nodes are switched on and off instead of being destroyed. Emit
 * takes a free slot for each particle and Spawn fills it in. Update ages the living, moves them
 * through Step, and then emits what the stream owes, so new stream particles are first aged on the
 * next update. Step also writes position, scale and colour to the node; Spawn calls it with zero
 * time so that a reused node doesn't show its old state.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, Random* random)
    : settings_(std::move(settings)), random_(random) {}

int ParticleEmitter::AliveCount() const {
  return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.alive; }));
}

ParticleEmitter::Particle* ParticleEmitter::FreeParticle() {
  for (Particle& p : pool_) {
    if (!p.alive) return &p;
  }
  if (static_cast<int>(pool_.size()) >= settings_.capacity) return nullptr;
  Node* node = GetNode().CreateChild("Particle");
  node->SetTouchable(false);
  node->SetActive(false);
  Particle particle;
  particle.node = node;
  particle.image = node->AddComponent<Image>();
  // Growing the vector may move its elements, so a Particle pointer holds only until the next call
  // of FreeParticle.
  pool_.push_back(particle);
  return &pool_.back();
}

Vec2 ParticleEmitter::SpawnOffset() {
  Random& random = random_ ? *random_ : Random::Shared();
  const Vec2 half = settings_.spawnArea * 0.5f;
  if (half.x <= 0.0f && half.y <= 0.0f) return {};
  const Vec2 inside{random.Uniform(-half.x, half.x), random.Uniform(-half.y, half.y)};
  if (!settings_.spawnOnEdge) return inside;
  // A point on the box's outline, each side as likely as its length.
  const float horizontal = 2.0f * half.x;
  const float vertical = 2.0f * half.y;
  // For a box of 100 by 50 the outline is 300 long: up to 100 is the top, up to 200 the bottom, up
  // to 250 the left side, and the rest the right.
  const float along = random.Uniform(0.0f, 2.0f * (horizontal + vertical));
  if (along < horizontal) return {inside.x, half.y};
  if (along < 2.0f * horizontal) return {inside.x, -half.y};
  if (along < 2.0f * horizontal + vertical) return {-half.x, inside.y};
  return {half.x, inside.y};
}

void ParticleEmitter::Spawn(Particle& p, Vec2 at, const std::string& sprite) {
  Random& random = random_ ? *random_ : Random::Shared();
  const float degrees = random.Uniform(settings_.angleMin, settings_.angleMax);
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float speed = random.Uniform(settings_.speedMin, settings_.speedMax);
  p.position = at + SpawnOffset();
  p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
  p.age = 0.0f;
  // Keeps the life above zero, because Step divides the age by it.
  p.life = std::max(random.Uniform(settings_.lifeMin, settings_.lifeMax), 1e-3f);
  p.alive = true;
  p.image->SetSprite(sprite.empty() ? settings_.sprite : sprite);
  p.node->SetSize(settings_.size);
  p.node->SetActive(true);
  Step(p, 0.0f);
}

int ParticleEmitter::Emit(int count, Vec2 at, const std::string& sprite) {
  int emitted = 0;
  for (; emitted < count; ++emitted) {
    Particle* p = FreeParticle();
    if (p == nullptr) break;
    Spawn(*p, at, sprite);
  }
  return emitted;
}

void ParticleEmitter::Play() {
  playing_ = true;
  // A fraction left from an earlier run would bring the first particle early.
  streamDebt_ = 0.0f;
}

void ParticleEmitter::Stop() { playing_ = false; }

void ParticleEmitter::Clear() {
  for (Particle& p : pool_) {
    p.alive = false;
    p.node->SetActive(false);
  }
}

void ParticleEmitter::Step(Particle& p, float dt) const {
  // The new velocity moves the particle in the same step: from rest, gravity -900 and a dt of 0.1
  // give a velocity of -90 and a fall of 9 units.
  p.velocity = p.velocity + settings_.gravity * dt;
  p.position = p.position + p.velocity * dt;
  const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
  p.node->SetLocalPosition(p.position.x, p.position.y);
  p.node->SetLocalScale(Lerp(settings_.startScale, settings_.endScale, t));
  p.node->SetColor(settings_.color.WithAlpha(settings_.color.a * Lerp(settings_.startAlpha, settings_.endAlpha, t)));
}

void ParticleEmitter::Update() {
  const float dt = static_cast<float>(GetTime().deltaTime);
  for (Particle& p : pool_) {
    if (!p.alive) continue;
    p.age += dt;
    if (p.age >= p.life) {
      p.alive = false;
      p.node->SetActive(false);
      continue;
    }
    Step(p, dt);
  }
  if (!playing_ || settings_.rate <= 0.0f) return;
  streamDebt_ += settings_.rate * dt;
  // Only whole particles go out and the fraction is carried. At 90 a second and 60 frames a
  // second, the debt reaches 1.5, emits 1 and keeps 0.5; the next frame reaches 2 and emits 2.
  // What a full pool refuses is not owed later.
  const int due = static_cast<int>(streamDebt_);
  streamDebt_ -= static_cast<float>(due);
  Emit(due);
}

}  // namespace platform
