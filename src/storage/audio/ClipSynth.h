#pragma once

#include <string>
#include <vector>

#include "storage/audio/ClipLibrary.h"

namespace storage {

enum class Wave { Sine, Triangle, Square, Noise };

// One sounding part of a clip: a wave whose pitch glides from `frequency` to `endFrequency`
// under an attack/exponential-decay envelope. Noise voices are shaped by a one-pole low-pass at
// `frequency` Hz instead.
struct ClipVoice {
  Wave wave = Wave::Sine;
  double start = 0.0;   // seconds into the clip
  double length = 0.1;  // seconds
  double frequency = 440.0;
  double endFrequency = 0.0;  // 0: no glide
  double attack = 0.004;
  double decay = 0.08;  // time constant of the fall after the attack
  double gain = 0.5;
  double harmonics = 0.0;  // level of the octave and twelfth above, for a bell-like tone
};

struct ClipRecipe {
  std::vector<ClipVoice> voices;
  double gain = 0.8;
};

// Renders a recipe to PCM. The clip ends with the last voice; its peak is kept below full scale.
PcmClip Synthesize(const ClipRecipe& recipe, unsigned noiseSeed = 1);

}  // namespace storage
