#pragma once

#include <string>

namespace storage {

// The game's one audio source, as the sound player sees it. Playing a clip replaces whatever the
// source was playing. The clip's samples are in ClipLibrary under the same name.
class IAudioOut {
 public:
  virtual ~IAudioOut() = default;
  virtual void Play(const std::string& clipName) = 0;
  virtual void Stop() = 0;
};

}  // namespace storage
