#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "table/ISaluteAnimator.h"

namespace platform {
class ParticleEmitter;
}

namespace table {

// A card's suit burst: a handful of suit marks thrown up from the card, falling and fading. The
// particles live in the table's shared salute emitter, so they are drawn over every pile.
class SaluteAnimator : public platform::Component, public ISaluteAnimator {
 public:
  static constexpr int kBurst = 10;

  platform::ParticleEmitter* suitParticle = nullptr;
  // By suit code: 0 diamonds, 1 hearts, 2 clubs, 3 spades.
  std::array<std::string, 4> suitTextures;

  // The textures are the celebration art's suit marks.
  explicit SaluteAnimator(platform::ParticleEmitter* particles);

  // Nothing with the effects switched off; raises "Suit index is out of range" for a suit
  // outside 0 to 3.
  void Show(int suit) override;
};

}  // namespace table
