#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "backends/audio/AudioOut.h"

namespace backends {

// The one-source player: holds the clips and turns the playing one into output samples. It does
// no locking and opens no device; the SDL audio device drives Mix from its callback under its
// own lock, and headless runs can use it as it is (Mix advances playback).
class ClipPlayer : public IAudio {
 public:
  // Output samples per second; clips at another rate are resampled while mixing.
  explicit ClipPlayer(int outputRate = 44100) : outputRate_(outputRate) {}

  void RegisterClip(std::string name, PcmClip clip) override;
  bool HasClip(std::string_view name) const override;
  bool Play(std::string_view name) override;
  void Stop() override;
  bool IsPlaying() const override { return current_ != nullptr; }
  std::string Current() const override { return current_ ? currentName_ : std::string(); }

  void SetVolume(float volume) override;
  float Volume() const override { return volume_; }
  void SetMuted(bool muted) override { muted_ = muted; }
  bool Muted() const override { return muted_; }

  int OutputRate() const { return outputRate_; }
  void SetOutputRate(int rate) { outputRate_ = rate > 0 ? rate : 44100; }
  // Writes `count` mono samples: the playing clip at the current volume, then silence once it
  // ends (which stops it).
  void Mix(std::int16_t* out, std::size_t count);

 private:
  std::map<std::string, std::shared_ptr<const PcmClip>, std::less<>> clips_;
  std::shared_ptr<const PcmClip> current_;
  std::string currentName_;
  double position_ = 0.0;  // in clip samples
  int outputRate_;
  float volume_ = 1.0f;
  bool muted_ = false;
};

}  // namespace backends
