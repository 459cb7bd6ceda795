/*
 * Keeps clips by name and mixes the current one into 16-bit output, resampled to the output rate.
 */
#include "backends/audio/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace backends {

void ClipPlayer::RegisterClip(std::string name, PcmClip clip) {
  if (current_ && currentName_ == name) Stop();
  clips_[std::move(name)] = std::make_shared<const PcmClip>(std::move(clip));
}

bool ClipPlayer::HasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

bool ClipPlayer::Play(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return false;
  // Shares ownership of the clip, so its samples stay alive while it is current.
  current_ = it->second;
  currentName_ = it->first;
  position_ = 0.0;
  // A registered clip without samples still returns true, but leaves the player silent.
  if (current_->samples.empty()) Stop();
  return true;
}

void ClipPlayer::Stop() {
  current_.reset();
  currentName_.clear();
  position_ = 0.0;
}

void ClipPlayer::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void ClipPlayer::Mix(std::int16_t* out, std::size_t count) {
  std::size_t written = 0;
  if (current_) {
    const auto& samples = current_->samples;
    // Source samples to advance per output sample: a 22050 Hz clip at an output rate of 44100
    // gives 0.5, so every second output sample falls halfway between two source samples.
    const double step = static_cast<double>(current_->sampleRate) / outputRate_;
    const float gain = muted_ ? 0.0f : volume_;
    for (; written < count; ++written) {
      const auto index = static_cast<std::size_t>(position_);
      if (index >= samples.size()) break;
      // Linear interpolation between neighbours keeps resampled clips free of zipper noise.
      const double frac = position_ - static_cast<double>(index);
      // The last sample has no neighbour and is held.
      const double next = index + 1 < samples.size() ? samples[index + 1] : samples[index];
      const double value = (samples[index] + (next - samples[index]) * frac) * gain;
      out[written] = static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
      position_ += step;
    }
    // Stop may free the samples, so they must not be touched after this.
    if (static_cast<std::size_t>(position_) >= samples.size()) Stop();
  }
  // The rest of the buffer is silenced, whether the clip ended partway or nothing was playing.
  std::fill(out + written, out + count, std::int16_t{0});
}

}  // namespace backends
