/*
 * Plays clips by name on the audio device, handing each one over from the clip library when it is
 * first needed. Preload and Play share Carry, which does nothing for a clip the device already
 * has.
 */
#include "app/game/AudioBridge.h"

#include "platform/Log.h"
#include "storage/audio/ClipLibrary.h"

namespace app {

AudioBridge::AudioBridge(backends::IAudio& device, storage::ClipLibrary& clips)
    : device_(device), clips_(clips) {}

bool AudioBridge::Carry(const std::string& clipName) {
  if (device_.HasClip(clipName)) return true;
  // The device keeps the samples; the library lets go of its copy.
  std::optional<storage::PcmClip> clip = clips_.Take(clipName);
  if (!clip) return false;
  device_.RegisterClip(clipName, backends::PcmClip{std::move(clip->samples), storage::PcmClip::kSampleRate});
  return true;
}

void AudioBridge::Preload(const std::vector<std::string>& names) {
  // A name the library can't supply is skipped silently here; Play logs it when it is asked for.
  for (const std::string& name : names) Carry(name);
}

void AudioBridge::Play(const std::string& clipName) {
  if (!Carry(clipName)) {
    platform::Log::Warning("Audio", "no clip named '" + clipName + "'");
    return;
  }
  device_.Play(clipName);
}

}  // namespace app
