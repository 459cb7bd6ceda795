#pragma once

#include <string>

#include "platform/scene/Geometry.h"

namespace platform {

// How an emitter's particles start and age. Speeds, sizes and gravity are in the emitter's local
// units per second; angles in degrees, 0 to the right and counter-clockwise (y up).
struct ParticleSettings {
  std::string sprite;          // drawn by each particle unless an emission names another
  Vec2 size{40.0f, 40.0f};     // at scale 1
  float speedMin = 200.0f;
  float speedMax = 600.0f;
  float angleMin = 0.0f;
  float angleMax = 360.0f;
  Vec2 gravity{0.0f, -900.0f};
  float lifeMin = 0.6f;
  float lifeMax = 1.0f;
  float startScale = 1.0f;
  float endScale = 0.2f;
  float startAlpha = 1.0f;
  float endAlpha = 0.0f;
  Color color = Color::White();
  // Where new particles appear around the emission point: anywhere in this box, or only on its
  // edges with spawnOnEdge. A zero box emits from the point itself.
  Vec2 spawnArea{};
  bool spawnOnEdge = false;
  // Particles a second while the emitter plays.
  float rate = 0.0f;
  // The most particles alive at once; emissions past it are dropped.
  int capacity = 64;
};

}  // namespace platform
