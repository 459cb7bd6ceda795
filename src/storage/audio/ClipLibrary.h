#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace storage {

// Mono 16-bit PCM at 44.1 kHz.
struct PcmClip {
  static constexpr int kSampleRate = 44100;
  std::vector<std::int16_t> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// The game's sound clips by name; the audio device reads them from here.
class ClipLibrary {
 public:
  static ClipLibrary& Shared();

  void Register(const std::string& name, PcmClip clip) { clips_[name] = std::move(clip); }
  // nullptr when there is no clip of that name.
  const PcmClip* Find(const std::string& name) const;
  // Hands the clip over and forgets it, so its samples are held once, by whoever took it.
  std::optional<PcmClip> Take(const std::string& name);
  std::size_t Count() const { return clips_.size(); }
  void Clear() { clips_.clear(); }

 private:
  std::map<std::string, PcmClip> clips_;
};

}  // namespace storage
