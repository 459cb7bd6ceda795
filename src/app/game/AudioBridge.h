#pragma once

#include <string>
#include <vector>

#include "backends/audio/AudioOut.h"
#include "storage/audio/IAudioOut.h"

namespace storage {
class ClipLibrary;
}

namespace app {

// The game's sound player speaks to one audio source by clip name; this hands those calls to the
// audio device, carrying each synthesised clip across from the clip library the first time.
class AudioBridge : public storage::IAudioOut {
 public:
  AudioBridge(backends::IAudio& device, storage::ClipLibrary& clips);

  // Copies the named clips to the device up front, so the first play of each has no copy to make.
  void Preload(const std::vector<std::string>& names);
  // Master volume of the device, 0..1.
  void SetVolume(float volume) { device_.SetVolume(volume); }

  void Play(const std::string& clipName) override;
  void Stop() override { device_.Stop(); }

 private:
  bool Carry(const std::string& clipName);

  backends::IAudio& device_;
  storage::ClipLibrary& clips_;
};

}  // namespace app
