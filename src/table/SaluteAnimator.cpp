/*
 * Emits a burst of one suit's marks from the card's place through a shared particle emitter, using
 * textures copied in at construction.
 */
#include "table/SaluteAnimator.h"

#include <stdexcept>

#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "storage/art/CelebrationArt.h"

namespace table {

SaluteAnimator::SaluteAnimator(platform::ParticleEmitter* particles) : suitParticle(particles) {
  const auto& marks = storage::art::CelebrationArt::kSaluteSuits;
  for (std::size_t i = 0; i < suitTextures.size(); ++i) suitTextures[i] = marks[i];
}

void SaluteAnimator::Show(int suit) {
  // Checked before the range, so with effects off a wrong suit code doesn't raise.
  if (!storage::GameSettings::instance().isEffectSet) return;
  if (suit < 0 || suit >= static_cast<int>(suitTextures.size())) throw std::out_of_range("Suit index is out of range");
  if (suitParticle == nullptr) return;
  platform::Node& emitter = suitParticle->GetNode();
  emitter.SetActive(true);
  // The emitter has its own node, so the card's world position is converted into that node's
  // space.
  const platform::Vec2 at = emitter.WorldToLocal(GetNode().WorldPosition().XY());
  suitParticle->Emit(kBurst, at, suitTextures[static_cast<std::size_t>(suit)]);
}

}  // namespace table
