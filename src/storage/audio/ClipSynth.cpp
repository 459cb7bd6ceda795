/*
 * Renders a recipe's voices into one floating-point mix, then scales it to 16-bit samples.
 * Synthesize sizes the mix by the latest voice end, and RenderVoice adds each voice at its own
 * offset, so voices may overlap. The noise state passes from voice to voice, which makes a clip
 * repeatable for a given seed and voice order.
 */
#include "storage/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace storage {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rise, fall and tail multiply. With attack 0.004 and decay 0.08, the level at 0.084 s is 1/e,
// about 0.37, of its peak.
double Envelope(const ClipVoice& v, double t) {
  if (t < 0.0 || t >= v.length) return 0.0;
  const double rise = v.attack > 0.0 ? std::min(1.0, t / v.attack) : 1.0;
  const double fall = v.decay > 0.0 ? std::exp(-std::max(0.0, t - v.attack) / v.decay) : 1.0;
  // A short fade at the very end keeps the cut from clicking.
  const double tail = std::min(1.0, (v.length - t) / 0.004);
  return rise * fall * tail;
}

double Oscillator(Wave wave, double phase) {
  // Keeps the fractional part, so the phase may grow without limit; 1.25 reads as 0.25.
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return 4.0 * std::abs(p - 0.5) - 1.0;
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Noise: return 0.0;
  }
  return 0.0;
}

void RenderVoice(const ClipVoice& v, std::vector<double>& mix, unsigned& noise) {
  const int rate = PcmClip::kSampleRate;
  const auto first = static_cast<std::size_t>(v.start * rate);
  const auto count = static_cast<std::size_t>(v.length * rate);
  double phase = 0.0;
  double low = 0.0;
  // Low-pass weight for noise: at 440 Hz it is about 0.06, so each sample moves 6% toward the new
  // white value.
  const double alpha = 1.0 - std::exp(-kTwoPi * v.frequency / rate);
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double sample = 0.0;
    if (v.wave == Wave::Noise) {
      noise = noise * 1664525u + 1013904223u;
      const double white = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
      low += alpha * (white - low);
      sample = low;
    } else {
      // The glide has a constant ratio per unit of time: from 440 to 880 it passes 622 halfway,
      // not 660.
      const double glide = v.endFrequency > 0.0 ? v.frequency * std::pow(v.endFrequency / v.frequency, t / v.length)
                                                : v.frequency;
      // Summing the phase keeps the wave continuous while its pitch changes.
      phase += glide / rate;
      sample = Oscillator(v.wave, phase);
      if (v.harmonics > 0.0) {
        sample += v.harmonics * (0.5 * std::sin(kTwoPi * 2.0 * phase) + 0.25 * std::sin(kTwoPi * 3.0 * phase));
      }
    }
    mix[first + i] += sample * v.gain * Envelope(v, t);
  }
}

}  // namespace

PcmClip Synthesize(const ClipRecipe& recipe, unsigned noiseSeed) {
  double end = 0.0;
  for (const auto& v : recipe.voices) end = std::max(end, v.start + v.length);
  std::vector<double> mix(static_cast<std::size_t>(end * PcmClip::kSampleRate), 0.0);
  unsigned noise = noiseSeed;
  for (const auto& v : recipe.voices) RenderVoice(v, mix, noise);

  double peak = 0.0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  // Quiet mixes aren't raised: a peak of 0.5 is scaled by the gain alone, while a peak of 2 with
  // gain 0.8 is scaled by 0.4. Silence avoids the division.
  const double scale = peak > 0.0 ? recipe.gain / std::max(peak, 1.0) : 0.0;

  PcmClip clip;
  clip.samples.reserve(mix.size());
  for (double s : mix) {
    const double v = std::clamp(s * scale, -0.98, 0.98);
    clip.samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767.0)));
  }
  return clip;
}

}  // namespace storage
