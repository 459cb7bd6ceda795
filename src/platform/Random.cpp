/*
 * Draws whole numbers and floats from one engine, so the seed and the order of calls together
 * decide the results. Shared gives the installed generator, or a fallback built on first use.
 */
#include "platform/Random.h"

#include "platform/ProcessState.h"

namespace platform {
namespace {
Random*& SharedOverride() {
  static ProcessValue<Random*> installed{nullptr};
  return installed.Get();
}
// A fresh process draws the same sequence again.
Random& Fallback() {
  static ProcessValue<Random> fallback{Random(0x5eed)};
  return fallback.Get();
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(engine_);
}

float Random::Value() {
  std::uniform_real_distribution<float> dist(0.0f, 1.0f);
  float v = dist(engine_);
  // Rounding to float can produce exactly 1.0, which the half-open range excludes.
  return v >= 1.0f ? 0.0f : v;
}

float Random::Uniform(float min, float max) {
  if (!(max > min)) return min;
  return min + (max - min) * Value();
}

Random& Random::Shared() {
  Random* installed = SharedOverride();
  return installed ? *installed : Fallback();
}

void Random::SetShared(Random* random) { SharedOverride() = random; }

}  // namespace platform
