#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"

namespace platform {
class Node;
class Random;
}  // namespace platform

namespace table {

// The waterfall: the key M throws a card from each spawn point in turn, left ones to the right
// and right ones to the left, while sparkles run round the window's border for two seconds.
class CardWaterfall : public platform::Behaviour {
 public:
  static constexpr double kSpawnSeconds = 0.075;
  static constexpr float kCardLife = 3.0f;
  static constexpr double kSparkleSeconds = 2.0;

  float EffectScale = 1.0f;
  bool randomizeSpawns = false;
  bool randomizePosition = false;
  float randomizeRangeNum = 5.0f;
  std::vector<platform::Node*> spawnPoints_Left;
  std::vector<platform::Node*> spawnPoints_Right;
  // Makes one card under a spawn point; the card carries a WinCardParticle.
  std::function<platform::Node*(platform::Node& parent)> GameWinCardPrefab;
  // A node with a particle emitter, shown while the sparkles run.
  platform::Node* Sparkles = nullptr;
  platform::Random* random = nullptr;

  void Start() override;
  // Both routines at once, from spawn points laid along the window's top corners.
  void Play();
  void PlaceSpawnPoints();

 private:
  platform::Routine BorderSparkles();
  platform::Routine FallingCards();
  platform::Node* Spawn(platform::Node& point, const char* state, platform::Vec3 offset);
  platform::Random& Source() const;
};

}  // namespace table
