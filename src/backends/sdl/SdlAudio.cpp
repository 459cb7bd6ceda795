/*
 * Plays clips through one SDL audio device. SDL's audio thread pulls samples out of player_
 * through Feed, while the game's calls reach the same player_ under the device lock. Play resumes
 * the device, and Stop or PauseWhenSilent pauses it, with paused_ mirroring its state. If no
 * device opens, device_ stays 0 and locking and pausing do nothing.
 */
#include "backends/sdl/SdlAudio.h"

#include <string>

#include "platform/Log.h"

namespace backends {
namespace {

constexpr const char* kTag = "Audio";
constexpr int kRate = 44100;

}  // namespace

SdlAudio::SdlAudio() : player_(kRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    platform::Log::Warning(kTag, std::string("no audio: ") + SDL_GetError());
    return;
  }
  // Kept apart from device_, so the destructor shuts the subsystem down even when opening the
  // device fails below.
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  // At 44100 Hz this is about 23 ms of sound per buffer.
  want.samples = 1024;
  want.callback = &SdlAudio::Feed;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts our mono 16-bit stream to whatever the device plays.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    platform::Log::Warning(kTag, std::string("no audio device: ") + SDL_GetError());
    return;
  }
  // It opens paused, and stays so until there is something to play.
}

SdlAudio::~SdlAudio() {
  // Closing comes first: it ends the callbacks, which use player_.
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Feed(void* self, Uint8* stream, int length) {
  // SDL gives the length in bytes, the player counts samples: 2048 bytes are 1024 samples.
  static_cast<SdlAudio*>(self)->player_.Mix(reinterpret_cast<std::int16_t*>(stream),
                                            static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

void SdlAudio::RegisterClip(std::string name, PcmClip clip) {
  Lock lock(device_);
  player_.RegisterClip(std::move(name), std::move(clip));
}

bool SdlAudio::HasClip(std::string_view name) const {
  Lock lock(device_);
  return player_.HasClip(name);
}

void SdlAudio::SetPaused(bool paused) {
  if (!device_ || paused == paused_) return;
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
  paused_ = paused;
}

void SdlAudio::PauseWhenSilent() {
  if (!paused_ && !IsPlaying()) SetPaused(true);
}

bool SdlAudio::Play(std::string_view name) {
  bool known = false;
  {
    Lock lock(device_);
    known = player_.Play(name);
    if (!device_) player_.Stop();  // nothing drains it, so it would seem to play for ever
  }
  // An unknown name leaves the device paused or running as it was.
  if (known) SetPaused(false);
  return known;
}

void SdlAudio::Stop() {
  {
    Lock lock(device_);
    player_.Stop();
  }
  SetPaused(true);
}

bool SdlAudio::IsPlaying() const {
  Lock lock(device_);
  return player_.IsPlaying();
}

std::string SdlAudio::Current() const {
  Lock lock(device_);
  return player_.Current();
}

void SdlAudio::SetVolume(float volume) {
  Lock lock(device_);
  player_.SetVolume(volume);
}

float SdlAudio::Volume() const {
  Lock lock(device_);
  return player_.Volume();
}

void SdlAudio::SetMuted(bool muted) {
  Lock lock(device_);
  player_.SetMuted(muted);
}

bool SdlAudio::Muted() const {
  Lock lock(device_);
  return player_.Muted();
}

}  // namespace backends
