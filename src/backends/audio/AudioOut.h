#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace backends {

// A sound as raw samples: mono, signed 16-bit.
struct PcmClip {
  std::vector<std::int16_t> samples;
  int sampleRate = 44100;

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// The game's sound output, free of any audio library. There is one source: playing a clip cuts
// off the one that is playing. Volume is 0..1; muting keeps the volume for when it is switched
// back on.
class IAudio {
 public:
  virtual ~IAudio() = default;

  // Registering a name again replaces the clip (a clip that is playing stops).
  virtual void RegisterClip(std::string name, PcmClip clip) = 0;
  virtual bool HasClip(std::string_view name) const = 0;
  // Returns false (and plays nothing) for an unknown name.
  virtual bool Play(std::string_view name) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // The name of the clip that is playing, empty when silent.
  virtual std::string Current() const = 0;

  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual bool Muted() const = 0;
};

}  // namespace backends
